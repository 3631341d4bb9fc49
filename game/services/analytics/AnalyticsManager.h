// Start-up of the analytics providers. A provider that cannot start is logged and skipped, so one broken
// service never keeps the game or the other providers from starting.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Internal::Analytics {

/// One analytics backend.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    /// Starts the backend; may throw.
    virtual void Initialize() = 0;
    /// The provider's type name for log lines.
    virtual std::string TypeName() const = 0;
};

/// The analytics service's provider: ready when the event sink has a data dir to write into.
class AnalyticsServiceProvider : public IAnalyticsProvider {
public:
    /// Whether the service is ready (its "application object").
    static inline bool app = false;
    void Initialize() override;
    std::string TypeName() const override { return "AnalyticsServiceProvider"; }
};

/// Static start-up of every provider.
class AnalyticsManager {
public:
    /// Starts every provider in order (the consent flag is not used).
    static void Initialize(bool hasUserConsent);
    /// The providers, built on first use.
    static std::vector<std::unique_ptr<IAnalyticsProvider>>& analyticsProviders();
};

}  // namespace Korvel::Internal::Analytics
