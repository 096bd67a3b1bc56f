#include "billing/common/readerswaitnote.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "platform/waitcursor.h"

namespace {

// Nothing on it to press; neither Escape nor the window's close button takes it away: it goes
// when the save is done or has given up.
class NoteDialog : public QDialog {
public:
  explicit NoteDialog(QWidget* over)
      : QDialog(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ReadersWaitNote"));
    setWindowTitle(QStringLiteral("Print Info"));
    setWindowModality(Qt::ApplicationModal);
    text.setTextFormat(Qt::PlainText);  // it names the bill's number
    text.setWordWrap(true);
    text.setFixedWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(&text);
  }
  void reject() override {}

  QLabel text;

protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Turns away what the clerk clicks or types anywhere but on the note. The note's modality keeps
// the window system's input from the other windows; this keeps out whatever is sent to their
// widgets directly, so that nothing of it runs while the save waits inside the database.
//
// A box that came up over the note all the same (a step run meanwhile that had something to say)
// takes the clerk's answer: the save cannot go on before it is answered, and turned away it would
// hold the commit, and its lock on the file, for good.
class InputBlocker : public QObject {
public:
  explicit InputBlocker(QWidget* note) : note_(note) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isInput(event->type()) || aimedAt(note_, watched) || aimedAt(boxOverTheNote(), watched)) return false;
    event->ignore();  // a close asked for is refused, not done
    return true;
  }

private:
  static bool isInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }
  // The modal window that came up after the note, over it; none while the note is on top.
  QWidget* boxOverTheNote() const {
    QWidget* modal = QApplication::activeModalWidget();
    return note_ && modal != note_ ? modal : nullptr;
  }
  // Whether `watched` is the window `target`, or one of its widgets.
  static bool aimedAt(const QWidget* target, QObject* watched) {
    if (!target) return false;
    if (auto* widget = qobject_cast<QWidget*>(watched)) return widget == target || target->isAncestorOf(widget);
    if (auto* window = qobject_cast<QWindow*>(watched)) return window == target->windowHandle();
    return false;
  }

  QPointer<QWidget> note_;
};

}  // namespace

QString ReadersWaitText(const QString& number, std::chrono::milliseconds left) {
  const qint64 seconds = std::max<qint64>(0, qint64(std::ceil(double(left.count()) / 1000.0)));
  return QStringLiteral("Bill %1 is printed. Saving it as soon as the other program reading the database lets go: "
                        "%2 %3.")
      .arg(number)
      .arg(seconds)
      .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

struct ReadersWaitNote::Up {
  explicit Up(QWidget* over) : note(new NoteDialog(over)), blocker(note) {}
  ~Up() {
    QCoreApplication::instance()->removeEventFilter(&blocker);
    delete note.data();  // unless the window it stood over took it along
  }
  QPointer<NoteDialog> note;
  InputBlocker blocker;
  WaitCursor cursor;
};

ReadersWaitNote::ReadersWaitNote(QString number, QWidget* over) : number_(std::move(number)), over_(over) {}

ReadersWaitNote::~ReadersWaitNote() = default;

void ReadersWaitNote::operator()(std::chrono::milliseconds left) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!up_) {
    up_ = std::make_unique<Up>(over_ ? over_->window() : nullptr);
    QCoreApplication::instance()->installEventFilter(&up_->blocker);
    up_->note->text.setText(ReadersWaitText(number_, left));
    up_->note->adjustSize();
    up_->note->show();
    up_->note->raise();
    up_->note->activateWindow();
  } else if (up_->note) {
    const QString text = ReadersWaitText(number_, left);
    if (up_->note->text.text() != text) up_->note->text.setText(text);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
