#include "support/shown_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

bool DrawsTextAsWritten(const QLabel& label) {
  // The same text in a label told it is plain text, sized by all else as the label is.
  QLabel written;
  written.setTextFormat(Qt::PlainText);
  written.setFont(label.font());
  written.setFrameStyle(label.frameStyle());
  written.setLineWidth(label.lineWidth());
  written.setWordWrap(label.wordWrap());
  written.setAlignment(label.alignment());
  written.setMargin(label.margin());
  written.setIndent(label.indent());
  written.setContentsMargins(label.contentsMargins());
  written.setText(label.text());
  if (!label.wordWrap()) return label.sizeHint() == written.sizeHint();
  // A label that wraps is measured by the height it takes at its own width and on lines as long
  // as it likes (the program's own message box lays a long text out through a document of its
  // own, which gives it another preferred width).
  for (const int width : {label.width(), 100000})
    if (label.heightForWidth(width) != written.heightForWidth(width)) return false;
  return true;
}

namespace {

// The box as it draws itself with its caret at `caret`, then put back as it was.
QImage drawnWithCaretAt(QLineEdit& box, int caret) {
  const QSignalBlocker quiet(&box);
  const int cursor = box.cursorPosition();
  const int selectionStart = box.selectionStart();
  const int selectionLength = box.selectionLength();
  box.setCursorPosition(caret);
  const QImage drawn = box.grab().toImage();
  if (selectionStart >= 0 && selectionLength > 0) {
    // A selection is made from its anchor to the caret, which stands at one of its ends.
    if (cursor == selectionStart)
      box.setSelection(selectionStart + selectionLength, -selectionLength);
    else
      box.setSelection(selectionStart, selectionLength);
  } else {
    box.setCursorPosition(cursor);
  }
  return drawn;
}

}  // namespace

testing::AssertionResult ShowsItsBeginning(QLineEdit& box) {
  // A combo box's text part goes by the combo box's name.
  const auto* combo = qobject_cast<const QComboBox*>(box.parentWidget());
  const QString name = !box.objectName().isEmpty() ? box.objectName()
                       : combo                      ? combo->objectName()
                                                    : QStringLiteral("a box");
  const QString text = QStringLiteral("\"%1\" in %2").arg(box.text(), name);
  const QImage shown = box.grab().toImage();
  const QImage atEnd = drawnWithCaretAt(box, int(box.text().size()));
  const QImage atStart = drawnWithCaretAt(box, 0);
  if (atStart == atEnd) return testing::AssertionFailure() << text.toStdString() << " fits its box";
  if (shown != atStart)
    return testing::AssertionFailure() << text.toStdString() << " is shown scrolled away from its beginning"
                                       << (shown == atEnd ? ", at its end" : "");
  return testing::AssertionSuccess() << text.toStdString() << " is shown from its beginning";
}

namespace {

class ReadingService final : public MessageBoxService, public QObject {
public:
  ReadingService(std::shared_ptr<MessageBoxService> scripted, std::shared_ptr<std::vector<DrawnBox>> drawn)
      : scripted_(std::move(scripted)), drawn_(std::move(drawn)) {}

  // The script shows Qt's own box; it is read as it comes up, laid out and about to be drawn.
  int show(const QString& prompt, int style, const QString& title) override {
    qApp->installEventFilter(this);
    const int answer = scripted_->show(prompt, style, title);
    qApp->removeEventFilter(this);
    return answer;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
          drawn_->push_back({label->text(), label->textFormat() == Qt::PlainText, DrawsTextAsWritten(*label)});
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::shared_ptr<MessageBoxService> scripted_;
  std::shared_ptr<std::vector<DrawnBox>> drawn_;
};

}  // namespace

RealBoxesBesideTheScript::RealBoxesBesideTheScript() {
  scripted_ = SetMessageBoxService(nullptr);
  SetMessageBoxService(std::make_shared<ReadingService>(scripted_, drawn_));
}

RealBoxesBesideTheScript::~RealBoxesBesideTheScript() { SetMessageBoxService(scripted_); }
