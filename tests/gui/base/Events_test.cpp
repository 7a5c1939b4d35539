// The event door: whatever a handler throws goes to the installed error handler and never
// further, and an event without a handler, or with a handler of the wrong kind, calls nothing.

#include "gui/base/Events.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
std::vector<std::string> reported;

void Record(const std::exception &error)
{
    reported.push_back(error.what());
}
} // namespace

class Handlers : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

public Q_SLOTS:
    void Count(TObject *) { ++calls; }
    void ThrowConvertError(TObject *)
    {
        throw core::EConvertError("'x' is not a valid integer value");
    }
    void ThrowSomething(TObject *) { throw 42; }
    void TakesAnInt(int) {}
};

class Door : public testing::Test
{
protected:
    Door() : previous_(SetEventErrorHandler(&Record)) { reported.clear(); }
    ~Door() override { SetEventErrorHandler(previous_); }

    Handlers handlers;
    TNotifyEvent event;

private:
    EventErrorHandler previous_;
};

TEST_F(Door, CallsTheBoundHandler)
{
    ASSERT_EQ(event.Bind(&handlers, "Count"), QString());
    event(nullptr);
    event(nullptr);
    EXPECT_EQ(handlers.calls, 2);
    EXPECT_TRUE(reported.empty());
}

TEST_F(Door, HandsWhatAHandlerThrowsToTheInstalledHandler)
{
    ASSERT_EQ(event.Bind(&handlers, "ThrowConvertError"), QString());
    EXPECT_NO_THROW(event(nullptr));
    EXPECT_EQ(reported, std::vector<std::string>{"'x' is not a valid integer value"});
}

TEST_F(Door, ReportsAThrownNonExceptionAsAnUnknownError)
{
    ASSERT_EQ(event.Bind(&handlers, "ThrowSomething"), QString());
    EXPECT_NO_THROW(event(nullptr));
    EXPECT_EQ(reported, std::vector<std::string>{"Unknown error"});
}

TEST_F(Door, AnUnboundEventCallsNothing)
{
    EXPECT_FALSE(event.Assigned());
    EXPECT_NO_THROW(event(nullptr));
    EXPECT_TRUE(reported.empty());
}

TEST_F(Door, RefusesAHandlerOfAnotherKindOrName)
{
    EXPECT_EQ(event.Bind(&handlers, "TakesAnInt"),
              QStringLiteral("handler 'TakesAnInt' of Handlers takes (int), the event passes "
                             "(TObject*)"));
    EXPECT_EQ(event.Bind(&handlers, "Missing"),
              QStringLiteral("Handlers has no handler 'Missing'"));
    EXPECT_FALSE(event.Assigned());
}

TEST_F(Door, ABoundHandlerWhoseReceiverIsGoneIsNoLongerCalled)
{
    {
        Handlers gone;
        ASSERT_EQ(event.Bind(&gone, "Count"), QString());
    }
    EXPECT_FALSE(event.Assigned());
    EXPECT_NO_THROW(event(nullptr));
}

#include "Events_test.moc"
