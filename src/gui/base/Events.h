#pragma once

// Events of controls and the one door through which they reach the window's handlers.
//
// An event is bound, while a form description is read, to a handler of the form found by
// name; its parameter list must match the event's exactly. Raising the event calls that
// handler through Invoke, which catches whatever the handler throws and hands it to the
// error handler installed here (the application's error box), so no exception ever crosses
// Qt's event loop.

#include "Types.h"

#include <QByteArray>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>

// Where an exception that escapes a handler goes. Without one installed (nullptr), its
// message goes to Qt's message handler. Returns the handler installed before, as
// std::set_terminate does.
using EventErrorHandler = void (*)(const std::exception &error);
EventErrorHandler SetEventErrorHandler(EventErrorHandler handler);

class TEventBase
{
public:
    virtual ~TEventBase() = default;
    TEventBase(const TEventBase &) = delete;
    TEventBase &operator=(const TEventBase &) = delete;

    // Binds the event to the handler of `receiver` named `handlerName`. Returns an empty
    // string on success, otherwise why the handler cannot serve this event.
    QString Bind(QObject *receiver, const QByteArray &handlerName);
    bool Assigned() const { return receiver_ && method_ >= 0; }

    // The handler's expected parameter list, as it is written in the handler's declaration.
    const char *Parameters() const { return parameters_; }

protected:
    explicit TEventBase(const char *parameters) : parameters_(parameters) {}
    void Invoke(void **argv) const;

private:
    const char *parameters_;
    QPointer<QObject> receiver_;
    int method_ = -1;
};

template <typename... Args> class TEvent : public TEventBase
{
public:
    // Calls the bound handler, if any; errors it raises are reported, not rethrown.
    void operator()(Args... args) const
    {
        void *argv[] = {nullptr,
                        const_cast<void *>(static_cast<const void *>(std::addressof(args)))...};
        Invoke(argv);
    }

protected:
    using TEventBase::TEventBase;
};

class TNotifyEvent final : public TEvent<TObject *>
{
public:
    TNotifyEvent() : TEvent("TObject*") {}
};

class TUDClickEvent final : public TEvent<TObject *, TUDBtnType>
{
public:
    TUDClickEvent() : TEvent("TObject*,TUDBtnType") {}
};

class TKeyEvent final : public TEvent<TObject *, WORD &, TShiftState>
{
public:
    TKeyEvent() : TEvent("TObject*,WORD&,TShiftState") {}
};

class TSetEditEvent final : public TEvent<TObject *, int, int, const QString &>
{
public:
    TSetEditEvent() : TEvent("TObject*,int,int,QString") {}
};

// Asks for a row count: the count the sender needs, which the handler may grant in full, in
// part or not at all.
class TRowCountEvent final : public TEvent<TObject *, int>
{
public:
    TRowCountEvent() : TEvent("TObject*,int") {}
};

// Events are published as read-only properties holding a pointer to the event.
Q_DECLARE_METATYPE(TEventBase *)
