#include "support/closing_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "framework/vbform.h"
#include "platform/system.h"
#include "support/first_box.h"
#include "support/input.h"

namespace {

class ClosingService final : public MessageBoxService {
public:
  ClosingService(FormClosingBox& owner, VbForm* form, std::function<VbForm*()> loading, QString at,
                 std::shared_ptr<MessageBoxService> scripted, std::shared_ptr<MessageBoxService> real)
      : owner_(owner), form_(form), loading_(std::move(loading)), at_(std::move(at)), scripted_(std::move(scripted)),
        real_(std::move(real)) {}

  int show(const QString& prompt, int style, const QString& title) override {
    if (reached_ || (!at_.isEmpty() && !prompt.contains(at_))) {
      if (reached_) owner_.shown << prompt;
      return scripted_->show(prompt, style, title);
    }
    reached_ = true;
    owner_.shown << prompt;
    if (loading_) form_ = loading_();
    // The box belongs to the main window, as a menu form's boxes do, so it outlives the form and
    // is answered: a question with its Yes.
    QWidget mainWindow;
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    // Only this box's own turn closes the form: the poll stops when it returns, so none is left
    // armed for a later box (or a later test).
    FirstBoxShown ours;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this, &poll, &ours] {
      const QPointer<QMessageBox> box = ours.box();
      if (!box || QApplication::activeModalWidget() != box) return;
      poll.stop();
      if (form_) {
        form_->Hide();
        form_->Unload();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // Still there: unloaded during its load, which would delete it only after the box.
      if (form_ && loading_) delete form_->FormWindow();
      owner_.closedInside = form_.isNull();
      if (box) PressKey(box.data(), Qt::Key_Return);  // else it went with the form's window
    });
    poll.start();
    return real_->show(prompt, style, title);
  }

private:
  FormClosingBox& owner_;
  QPointer<VbForm> form_;
  std::function<VbForm*()> loading_;
  QString at_;
  std::shared_ptr<MessageBoxService> scripted_;
  std::shared_ptr<MessageBoxService> real_;
  bool reached_ = false;
};

}  // namespace

void PickDayAfterTodayUnderClosingBox(QDateEdit* picker) {
  const QPointer<QDateEdit> alive = picker;
  ASSERT_NE(picker, nullptr);
  picker->setDate(Today().addDays(3));
  ASSERT_FALSE(alive.isNull()) << "the refusal came up inside Qt's handling of the change, and the form went under it";
  QCoreApplication::sendPostedEvents();
}

void FormClosingBox::arm(VbForm* form, const QString& at) { arm(form, nullptr, at); }

void FormClosingBox::armAtLoad(std::function<VbForm*()> loading, const QString& at) {
  arm(nullptr, std::move(loading), at);
}

void FormClosingBox::arm(VbForm* form, std::function<VbForm*()> loading, const QString& at) {
  shown.clear();
  closedInside = false;
  scripted_ = SetMessageBoxService(nullptr);
  std::shared_ptr<MessageBoxService> real = SetMessageBoxService(nullptr);
  SetMessageBoxService(
      std::make_shared<ClosingService>(*this, form, std::move(loading), at, scripted_, std::move(real)));
}

void FormClosingBox::disarm() {
  if (scripted_) SetMessageBoxService(scripted_);
  scripted_.reset();
}
