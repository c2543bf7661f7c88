/*
 * Puts the simulated desktop host and the Java host behind one interface, so that the rest of the
 * program needn't know which one runs. makeProgramHost builds the one the options name, then gives
 * it their ad settings through configure.
 */
#include "cli/program_host.h"

#include "bridge/notifications.h"

#ifdef PINECAMP_WITH_JVM
#include "host/jvm/example_java_host.h"
#endif

namespace cli {
namespace {

class DesktopProgramHost : public ProgramHost {
 public:
  bridge::Host& bridgeHost() override { return host_; }
  void configure(const desktop::HostSettings& settings) override {
    // Whether the host announces videos itself is set once by makeProgramHost, not by the ad
    // settings. Without saving it, the configure call that ends makeProgramHost, or a later one
    // from a scenario, would overwrite it.
    const bool announce = host_.settings().announceRewarded;
    host_.settings() = settings;
    host_.settings().announceRewarded = announce;
  }
  void setAnswer(const std::string& method, const std::string& text) override {
    host_.setAnswer(method, text);
  }
  void notify(Notification n) override {
    if (n == Notification::Loaded) bridge::QuabbitoneOnRewardADLoaded();
    if (n == Notification::Failed) bridge::QuabbitoneOnRewardAdFailedToLoad();
    if (n == Notification::Earned) bridge::QuabbitoneOnUserEarnedReward();
  }
  std::vector<desktop::HostCall> takeLog() override { return host_.takeLog(); }
  eng::Overlay* overlay() override { return &host_; }
  desktop::DesktopHost* desktop() override { return &host_; }

 private:
  desktop::DesktopHost host_;
};

#ifdef PINECAMP_WITH_JVM
// Has no overlay and keeps the base class's null desktop(), so callers must test both before use.
class JavaProgramHost : public ProgramHost {
 public:
  explicit JavaProgramHost(std::unique_ptr<jvm::ExampleJavaHost> host) : host_(std::move(host)) {}
  bridge::Host& bridgeHost() override { return *host_; }
  void configure(const desktop::HostSettings& settings) override { host_->configure(settings); }
  void setAnswer(const std::string& method, const std::string& text) override {
    host_->setAnswer(method, text);
  }
  void notify(Notification n) override {
    host_->notify(n == Notification::Loaded   ? "loaded"
                  : n == Notification::Failed ? "failed"
                                              : "earned");
  }
  std::vector<desktop::HostCall> takeLog() override { return host_->takeLog(); }
  eng::Overlay* overlay() override { return nullptr; }

 private:
  std::unique_ptr<jvm::ExampleJavaHost> host_;
};
#endif

}  // namespace

std::unique_ptr<ProgramHost> makeProgramHost(const Options& options, bool inWindow,
                                             std::string& error) {
  std::unique_ptr<ProgramHost> host;
  if (options.hostKind == Options::HostKind::Desktop) {
    auto desktop = std::make_unique<DesktopProgramHost>();
    // Set while the pointer still has its concrete type and before the configure call below, which
    // preserves it.
    desktop->desktop()->settings().announceRewarded = inWindow;
    desktop->desktop()->reseed(options.seed);
    host = std::move(desktop);
  } else {
#ifdef PINECAMP_WITH_JVM
    const std::string classPath =
        options.hostClassPath.empty() ? PINECAMP_JAVA_HOST_JAR : options.hostClassPath;
    // On failure `error` was handed to start, and the caller gets null instead of a half-built
    // host.
    auto java = jvm::ExampleJavaHost::start(classPath, error);
    if (!java) return nullptr;
    host = std::make_unique<JavaProgramHost>(std::move(java));
#else
    error = "this build has no Java VM host (no JDK was found when it was built)";
    return nullptr;
#endif
  }
  host->configure(options.host);
  return host;
}

}  // namespace cli
