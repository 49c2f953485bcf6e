// Hooks on the events of a window: the latest first, each passing on what it leaves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <string>

#include "controls/ui/SubclassWnd.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw::ui {
namespace {

const QEvent::Type kPing = static_cast<QEvent::Type>(QEvent::User + 7);

// Writes its name into the shared log and hands the event on, or keeps it.
class NamedHook : public CSubclassWnd {
public:
    NamedHook(std::string name, std::string& log, bool keep = false) : name_(std::move(name)), log_(log), keep_(keep) {}

protected:
    bool WindowProc(QEvent* event) override {
        if (event->type() != kPing) return CallPrevious(event);
        log_ += name_;
        return keep_ || CallPrevious(event);
    }

private:
    std::string name_;
    std::string& log_;
    bool keep_;
};

// The window's own handling of the event.
class Window : public QWidget {
public:
    explicit Window(std::string& log) : log_(log) {}
    bool event(QEvent* e) override {
        if (e->type() == kPing) log_ += "W";
        return QWidget::event(e);
    }

private:
    std::string& log_;
};

class SubclassWnd : public ::testing::Test {
protected:
    std::string Ping() {
        log.clear();
        QEvent ping(kPing);
        QCoreApplication::sendEvent(window.get(), &ping);
        return log;
    }
    test::AppFirst app;
    std::string log;
    std::unique_ptr<Window> window = std::make_unique<Window>(log);
};

TEST_F(SubclassWnd, TheLatestHookSeesEachEventFirstAndDetachingRestoresTheChain) {
    NamedHook a("A", log), b("B", log), c("C", log);
    a.Attach(window.get());
    b.Attach(window.get());
    c.Attach(window.get());
    EXPECT_EQ(Ping(), "CBAW");
    b.Attach(nullptr);  // from the middle: the other two stay linked
    EXPECT_EQ(Ping(), "CAW");
    c.Attach(nullptr);
    EXPECT_EQ(Ping(), "AW");
    a.Attach(nullptr);
    EXPECT_EQ(Ping(), "W");
    EXPECT_EQ(a.HookedWindow(), nullptr);

    NamedHook keeper("K", log, true);
    a.Attach(window.get());
    keeper.Attach(window.get());
    EXPECT_EQ(Ping(), "K");  // handled: nothing further sees it
}

TEST_F(SubclassWnd, DestroyingTheWindowOrTheHookDetaches) {
    {
        NamedHook gone("G", log);
        gone.Attach(window.get());
    }  // destroyed while attached: never called again
    EXPECT_EQ(Ping(), "W");

    NamedHook a("A", log), b("B", log);
    a.Attach(window.get());
    b.Attach(window.get());
    window.reset();
    EXPECT_EQ(a.HookedWindow(), nullptr);
    EXPECT_TRUE(b.Attach(nullptr));  // finds nothing to leave
    EXPECT_EQ(b.HookedWindow(), nullptr);
}

}  // namespace
}  // namespace bw::ui
