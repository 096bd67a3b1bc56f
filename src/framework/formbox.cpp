#include "framework/formbox.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "platform/ado.h"

std::optional<int> FormMsgBox(const QObject* owner, const QString& prompt, int style, const QString& title) {
  const QPointer<const QObject> alive(owner);
  const int answer = MsgBox(prompt, style, title);
  if (!alive) return std::nullopt;
  return answer;
}

void RunAfterFocusChange(QObject* context, std::function<void()> lookUp) {
  // Queued to the context: a context destroyed before the call comes round takes the call with it.
  QMetaObject::invokeMethod(
      context, [context, lookUp = std::move(lookUp)]() mutable { RunWhenNoSaveWaits(context, std::move(lookUp)); },
      Qt::QueuedConnection);
}
