#include "support/shown_text.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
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

class ReadingService final : public MessageBoxService {
public:
  ReadingService(std::shared_ptr<MessageBoxService> scripted, std::shared_ptr<MessageBoxService> real,
                 std::shared_ptr<std::vector<DrawnBox>> drawn)
      : scripted_(std::move(scripted)), real_(std::move(real)), drawn_(std::move(drawn)) {}

  int show(const QString& prompt, int style, const QString& title) override {
    const int answer = scripted_->show(prompt, style, title);
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [this, poll] {
      const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll->stop();
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        drawn_->push_back({label->text(), label->textFormat() == Qt::PlainText, DrawsTextAsWritten(*label)});
      box->done(0);
      poll->deleteLater();
    });
    poll->start();
    real_->show(prompt, style, title);
    return answer;
  }

private:
  std::shared_ptr<MessageBoxService> scripted_;
  std::shared_ptr<MessageBoxService> real_;
  std::shared_ptr<std::vector<DrawnBox>> drawn_;
};

}  // namespace

RealBoxesBesideTheScript::RealBoxesBesideTheScript() {
  scripted_ = SetMessageBoxService(nullptr);
  std::shared_ptr<MessageBoxService> real = SetMessageBoxService(nullptr);
  SetMessageBoxService(std::make_shared<ReadingService>(scripted_, std::move(real), drawn_));
}

RealBoxesBesideTheScript::~RealBoxesBesideTheScript() { SetMessageBoxService(scripted_); }
