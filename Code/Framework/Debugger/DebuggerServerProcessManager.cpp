/*
 * Fills the server's map by tag; of two classes with one tag, the later one's process stays.
 */
#include "Framework/Debugger/DebuggerServerProcessManager.h"

namespace Framework {

void DebuggerServerProcessManager::Start() {
    for (const ClassData* data : GetAllClassDatas())
        if (auto process = CreateInstance<IDebuggerServerProcess>(*data))
            Service<DebuggerServer>().Processes[data->Attribute->IntTag] = std::move(process);
}

}  // namespace Framework
