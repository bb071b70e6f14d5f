// Takes the place of the phone's native side on a desktop: cards for advertisements and payments, and a local log for
// everything else. Put one in Platform::native.
#pragma once

#include "Engine/Platform/Native.h"
#include "Host/Native/CallLog.h"

namespace Host {

class NativeStandIn : public Engine::Native {
public:
    // In the data folder.
    static constexpr const char* kLogFileName = "Native.log";

    std::string Call(std::string_view method, const Engine::Value::Array& arguments) override;

    // The calls since the last time, each [method, arguments...].
    Engine::Value::Array TakeCalls() { return log_.Take(); }

private:
    void Record(std::string_view method, const Engine::Value::Array& arguments);

    CallLog log_;
};

}  // namespace Host
