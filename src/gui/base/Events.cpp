#include "Events.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QtDebug>

#include <stdexcept>
#include <utility>

namespace {
EventErrorHandler errorHandler = nullptr;

void ReportError(const std::exception &error)
{
    if (errorHandler)
        errorHandler(error);
    else
        qCritical("%s", error.what());
}
} // namespace

EventErrorHandler SetEventErrorHandler(EventErrorHandler handler)
{
    return std::exchange(errorHandler, handler);
}

QString TEventBase::Bind(QObject *receiver, const QByteArray &handlerName)
{
    const QMetaObject *meta = receiver->metaObject();
    const QByteArray signature =
        QMetaObject::normalizedSignature(handlerName + '(' + parameters_ + ')');
    const int index = meta->indexOfMethod(signature);
    if (index < 0) {
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).name() == handlerName)
                return QStringLiteral("handler '%1' of %2 takes (%3), the event passes (%4)")
                    .arg(QString::fromLatin1(handlerName), QString::fromLatin1(meta->className()),
                         QString::fromLatin1(meta->method(i).parameterTypes().join(',')),
                         QString::fromLatin1(parameters_));
        }
        return QStringLiteral("%1 has no handler '%2'")
            .arg(QString::fromLatin1(meta->className()), QString::fromLatin1(handlerName));
    }
    receiver_ = receiver;
    method_ = index;
    return {};
}

void TEventBase::Invoke(void **argv) const
{
    if (!Assigned())
        return;
    try {
        QMetaObject::metacall(receiver_.data(), QMetaObject::InvokeMetaMethod, method_, argv);
    } catch (const std::exception &error) {
        ReportError(error);
    } catch (...) {
        ReportError(std::runtime_error("Unknown error"));
    }
}
