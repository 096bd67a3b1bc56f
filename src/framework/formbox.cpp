#include "framework/formbox.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "platform/ado.h"

bool Outlives(const QObject* object, const std::function<void()>& call) {
  const QPointer<const QObject> watched(object);
  call();
  return !watched.isNull();
}

std::optional<int> FormMsgBox(const QObject* owner, const QString& prompt, int style, const QString& title) {
  int answer = 0;
  if (!Outlives(owner, [&] { answer = MsgBox(prompt, style, title); })) return std::nullopt;
  return answer;
}

void RunAfterFocusChange(QObject* context, std::function<void()> lookUp) {
  // Queued to the context: a context destroyed before the call comes round takes the call with it.
  QMetaObject::invokeMethod(
      context, [context, lookUp = std::move(lookUp)]() mutable { RunWhenNoSaveWaits(context, std::move(lookUp)); },
      Qt::QueuedConnection);
}
