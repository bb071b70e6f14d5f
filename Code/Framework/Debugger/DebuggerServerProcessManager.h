// Hands the registered debugger processes to the remote-debugger server. The server never listens.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Framework/Managers/ManagerBase.h"

namespace Framework {

// The tag is the number of the debugger message that the class answers.
struct DebuggerServerProcessAttribute : ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};

class IDebuggerServerProcess : public Object {
public:
    virtual std::string OnMessage(const std::string& message) = 0;
};

struct DebuggerServer {
    std::map<int, std::unique_ptr<IDebuggerServerProcess>> Processes;
};

class DebuggerServerProcessManager : public ManagerBase<DebuggerServerProcessManager, DebuggerServerProcessAttribute> {
public:
    void Start() override;
};

}  // namespace Framework
