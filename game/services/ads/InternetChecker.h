// The connectivity probe of the advert manager's object: a short plain request every few seconds; offline is
// a normal answer. The address is a setting, so tests point it at a loopback server.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/ConnectivityProbe.h"

namespace Engine {
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Services {

/// Probes the connection every coldownTime seconds of physics time.
class InternetChecker : public Engine::Behaviour {
public:
    /// Whether the last probe got an answer.
    bool IsInternetAvilable() const { return _isInternetAvilable; }
    /// No probe running and the cool-down has passed.
    bool isRequareInternetCheckRequest() const;
    /// The address probed ("http://host[:port]/path").
    const std::string& ProbeUrl() const { return _probeUrl; }
    /// Points the probe elsewhere.
    void SetProbeUrl(std::string url) { _probeUrl = std::move(url); }

    /// Takes the probe address from the SDK settings when none is authored.
    void Awake() override;
    void FixedUpdate() override;
    /// Reads a finished probe's answer.
    void Update() override;
    ~InternetChecker() override;
    static void RegisterType(Engine::TypeRegistry& registry);

    float coldownTime = 5.0f;  ///< Seconds between probes.
    float counter = 0.0f;      ///< Seconds since the last probe started.

private:
    bool _isInternetAvilable = false;
    bool _running = false;
    std::unique_ptr<Engine::ConnectivityProbe> _probe;
    std::string _probeUrl;
    float _timeout = 2.0f;
};

}  // namespace DEV::Scripts::Services
