#include "device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "input/Input.h"
#include "render/Factories.h"

using eng::Device;

namespace {
// Collects log lines from construction to the end of the scope. The sink holds this, so the
// destructor must remove it.
struct LogCapture {
  std::vector<std::string> lines;
  int id;
  LogCapture() { id = eng::addLogSink([this](const std::string& l) { lines.push_back(l); }); }
  ~LogCapture() { eng::removeLogSink(id); }
  bool has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

struct DeviceFixture : ::testing::Test {
  eng::Engine engine;
  // Declared after engine because members are initialised in order and this one needs it; both are
  // new for each test.
  Device& device = engine.service<Device>();
};

// Sets an environment variable for the scope, restoring it afterwards.
struct EnvVar {
  std::string name;
  std::optional<std::string> old;
  EnvVar(std::string n, const char* value) : name(std::move(n)) {
    // The old value is saved before the change. A variable that was not set leaves the optional
    // empty, so it is unset again and not left as an empty string.
    if (const char* v = std::getenv(name.c_str())) old = v;
    if (value) ::setenv(name.c_str(), value, 1);
    else ::unsetenv(name.c_str());
  }
  ~EnvVar() {
    if (old) ::setenv(name.c_str(), old->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
};
}  // namespace

// The first two letters are lower-cased; names that give no language, such as C, POSIX, an empty
// string or 1x, fall back to en.
TEST(DeviceLanguage, LocaleNamesGiveTwoLowerCaseLetters) {
  const std::pair<const char*, const char*> cases[] = {
      {"pl_PL.UTF-8", "pl"}, {"PL", "pl"}, {"en-US", "en"}, {"de_AT", "de"}, {"pt_BR", "pt"},
      {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"}, {"1x", "en"},
  };
  for (auto [locale, code] : cases) EXPECT_EQ(Device::languageOf(locale), code) << locale;
}

TEST_F(DeviceFixture, PreferredLanguageFollowsTheLocaleOrTheOverride) {
  {
    // SDL reads LANG and LANGUAGE; without them the C library's variables decide.
    EnvVar language("LANGUAGE", nullptr), all("LC_ALL", "de_DE.UTF-8"), lang("LANG", nullptr);
    EXPECT_EQ(device.preferredLanguage(), "de");
    // This second LC_ALL guard saves the value set by the first. Destructors run in reverse, so
    // de_DE.UTF-8 is put back first and the original value last.
    EnvVar none("LC_ALL", nullptr), msgs("LC_MESSAGES", nullptr);
    EXPECT_EQ(device.preferredLanguage(), "en");
  }
  {
    EnvVar language("LANGUAGE", nullptr), all("LC_ALL", nullptr), msgs("LC_MESSAGES", nullptr),
        lang("LANG", "pl_PL.UTF-8");
    EXPECT_EQ(device.preferredLanguage(), "pl");
    // The override beats LANG and goes through the same shortening, EN_gb to en.
    device.setLanguageOverride("EN_gb");
    EXPECT_EQ(device.preferredLanguage(), "en");
  }
}

TEST_F(DeviceFixture, OnlyWebAddressesAreOpenedAndHeadlessRunsOnlyLogThem) {
  for (const char* url : {"https://example.org/games", "http://example.org", "HTTPS://Example.org/a?b=c"}) {
    LogCapture logs;
    EXPECT_TRUE(device.openUrl(url)) << url;
    EXPECT_EQ(logs.lines, std::vector<std::string>{std::string("open url: ") + url});
  }
  // Refused are other schemes or none, a missing host, and addresses with a space or line break;
  // the refusal is logged and returns false.
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://",
                          "https:///path", "http://exa mple.org", "http://example.org/\n--x", "example.org"}) {
    LogCapture logs;
    EXPECT_FALSE(device.openUrl(url)) << url;
    EXPECT_EQ(logs.lines, std::vector<std::string>{std::string("open url refused: ") + url});
  }
}

TEST_F(DeviceFixture, StorePagesUseTheTemplateOrAFullAddress) {
  struct Case {
    std::string tmpl, id, logged;
  };
  // The id replaces {id} in the template. With no template, an id that is itself a full address is
  // opened and a plain one is not. An id holding slashes and a question mark is refused for the
  // template.
  const Case cases[] = {
      {"https://store.example/app/{id}", "org.example.tiptoe", "open url: https://store.example/app/org.example.tiptoe"},
      {"", "https://store.example/x", "open url: https://store.example/x"},
      {"", "org.example.tiptoe", "store page: no store address for \"org.example.tiptoe\""},
      {"https://store.example/app/{id}", "a/../../evil?x", "store page: refused store id \"a/../../evil?x\""},
      {"https://store.example/app/{id}", "", "store page: no store address for \"\""},
  };
  for (const auto& c : cases) {
    device.setStoreUrlTemplate(c.tmpl);
    // Both calls must log the same line.
    for (bool rating : {false, true}) {
      LogCapture logs;
      if (rating) device.showRatingPopup(c.id);
      else device.showStorePage(c.id);
      EXPECT_EQ(logs.lines, std::vector<std::string>{c.logged}) << c.id;
    }
  }
}

TEST_F(DeviceFixture, SocialStandInReportsDoneOnTheNextFrame) {
  LogCapture logs;
  std::vector<bool> done;
  device.socialInit([&](bool ok) {
    done.push_back(ok);
    device.socialReportInstall();
  });
  EXPECT_TRUE(done.empty());
  engine.step();
  EXPECT_EQ(done, std::vector<bool>{true});
  engine.advanceFrames(3);
  EXPECT_EQ(done.size(), 1u);
  device.socialReportInstall();
  // Reported twice, once inside the callback and once above, yet logged once.
  EXPECT_EQ(std::count(logs.lines.begin(), logs.lines.end(), "social: install reported"), 1);
  EXPECT_EQ(logs.lines.size(), 2u);
}

TEST_F(DeviceFixture, IdleTimerAndImmersiveAreRemembered) {
  device.setIdleTimer(false);
  EXPECT_FALSE(device.idleTimer());
  device.setIdleTimer(true);
  EXPECT_TRUE(device.idleTimer());
  device.setImmersive(true);  // headless: no window is touched
  EXPECT_TRUE(device.immersive());
}

namespace {
struct AlertFixture : DeviceFixture {
  eng::Input& input = engine.service<eng::Input>();
  std::vector<int> chosen;
  std::function<void(int)> note() {
    return [this](int i) { chosen.push_back(i); };
  }
  // Finds a button by its child name and returns the middle of its content bounds, the point to
  // tap. Buttons count from 1, and an alert must be showing.
  eng::Vec2 centreOf(int button) {
    auto view = device.alertView();
    for (auto& c : view->children())
      if (c->name == "alert button " + std::to_string(button)) {
        auto b = c->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
      }
    ADD_FAILURE() << "no button " << button;
    return {};
  }
};
}  // namespace

TEST_F(AlertFixture, TappingAButtonClosesTheAlertAndReportsItsIndex) {
  LogCapture logs;
  device.showAlert("AppDelegate WARNING", "Module \"x\" overloaded!", {"Yes", "No", "Later"}, note());
  EXPECT_TRUE(logs.has("alert: AppDelegate WARNING: Module \"x\" overloaded!"));
  EXPECT_TRUE(device.alertShowing());
  engine.step();
  eng::Vec2 p = centreOf(2);
  input.tap(p.x, p.y);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_FALSE(device.alertShowing());
  EXPECT_EQ(device.alertView(), nullptr);
}

TEST_F(AlertFixture, TheAlertStaysOnTopAndSwallowsTouches) {
  int below = 0;
  auto early = eng::newRect(nullptr, 240, 160, 480, 320);
  early->touch = [&](eng::TouchEvent& e) {
    if (e.phase == "began") ++below;
    return true;
  };
  device.showAlert("Title", "Message", {"OK"}, note());
  // Made after the alert, yet drawn and touched below it.
  auto late = eng::newRect(nullptr, 240, 160, 480, 320);
  late->touch = [&](eng::TouchEvent& e) {
    if (e.phase == "began") ++below;
    return true;
  };
  engine.step();
  auto& kids = engine.stage().root()->children();
  EXPECT_EQ(kids.back(), device.alertView());

  input.tap(5, 5);  // on the backdrop, off the box
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(device.alertShowing());
  // A touch that began elsewhere and ends on the button is no tap.
  eng::Vec2 p = centreOf(1);
  input.injectTouch("began", 3, 5, 5);
  input.injectTouch("moved", 3, p.x, p.y);
  input.injectTouch("ended", 3, p.x, p.y);
  EXPECT_TRUE(chosen.empty());
  input.tap(p.x, p.y);
  EXPECT_EQ(chosen, std::vector<int>{1});
  input.tap(5, 5);
  // Both rects share the counter, so 1 means just one of them got the touch.
  EXPECT_EQ(below, 1);  // gone: touches reach the game again
}

TEST_F(AlertFixture, StackedAlertsChooseCancelAndCallbacksThatOpenAnother) {
  device.showAlert("first", "", {"A", "B"}, note());
  int second = device.showAlert("second", "", {"C"}, note());
  EXPECT_EQ(device.alertCount(), 2);
  // A choice must be between 1 and the top alert's button count; otherwise nothing closes.
  EXPECT_FALSE(device.chooseAlert(2));  // the top one has a single button
  EXPECT_FALSE(device.chooseAlert(0));
  device.cancelAlert(second);            // no callback
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(device.alertCount(), 1);

  // The callback runs after its alert closed and may open a new one.
  bool showingDuringCallback = true;
  device.showAlert("third", "", {"OK"}, [&](int i) {
    showingDuringCallback = device.alertCount() == 2;
    chosen.push_back(10 + i);
    device.showAlert("fourth", "", {}, nullptr);  // no buttons: an "OK" one
  });
  // The third alert closes first, leaving one when the callback runs; that records 10 + 1 = 11 and
  // opens the fourth, which brings the count back to 2.
  EXPECT_TRUE(device.chooseAlert(1));
  EXPECT_FALSE(showingDuringCallback);
  EXPECT_EQ(chosen, std::vector<int>{11});
  EXPECT_EQ(device.alertCount(), 2);
  EXPECT_TRUE(device.chooseAlert(1));  // fourth, no callback
  EXPECT_TRUE(device.chooseAlert(2));  // first
  EXPECT_EQ(chosen, (std::vector<int>{11, 2}));
  // No alert is left to choose from.
  EXPECT_FALSE(device.chooseAlert(1));
}
