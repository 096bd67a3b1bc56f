#include "support/qt_boxes.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "support/input.h"

namespace {

class AnsweredQtBoxes final : public MessageBoxService {
public:
  AnsweredQtBoxes(std::shared_ptr<MessageBoxService> script, std::shared_ptr<MessageBoxService> qt)
      : script_(std::move(script)), qt_(std::move(qt)) {}

  int show(const QString& prompt, int style, const QString& title) override {
    const int answer = script_->show(prompt, style, title);
    // Polled while the box is up: it is answered once it has the focus and the events posted
    // before it have run, as a clerk's answer comes long after both. Its own box only: one a
    // look-up shows under it is answered by its own poll.
    QTimer poll;
    poll.setInterval(10);
    bool answered = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (answered || !box || box->text() != prompt) return;
      QCoreApplication::sendPostedEvents();
      // A look-up may have closed the box with its form meanwhile, or put one of its own over it.
      if (QApplication::activeModalWidget() != box) return;
      answered = true;
      // A box of OK alone is answered OK, whatever answer a permissive script gives every box.
      QAbstractButton* button = box->button(buttonOf(answer));
      if (!button && box->buttons().size() == 1) button = box->buttons().front();
      ASSERT_NE(button, nullptr) << "no button for the answer " << answer << " on \"" << prompt.toStdString() << "\"";
      Click(button);
    });
    poll.start();
    return qt_->show(prompt, style, title);
  }

private:
  static QMessageBox::StandardButton buttonOf(int answer) {
    switch (answer) {
      case vbYes: return QMessageBox::Yes;
      case vbNo: return QMessageBox::No;
      case vbCancel: return QMessageBox::Cancel;
      default: return QMessageBox::Ok;
    }
  }

  std::shared_ptr<MessageBoxService> script_;
  std::shared_ptr<MessageBoxService> qt_;
};

}  // namespace

QtBoxes::QtBoxes() {
  script_ = SetMessageBoxService(nullptr);
  std::shared_ptr<MessageBoxService> qt = SetMessageBoxService(nullptr);
  SetMessageBoxService(std::make_shared<AnsweredQtBoxes>(script_, std::move(qt)));
}

QtBoxes::~QtBoxes() { SetMessageBoxService(script_); }
