/*
 * Lends out instances by id, where an id is the instance's index in its record's list. Loading
 * takes an id from the front of the free list and returning puts it at the back. Entries of dead
 * instances stay in the instance list, because removing one would shift the ids behind it.
 */
#include "Framework/Tools/VnGameObjectPools.h"

#include <algorithm>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Framework {

void VnGameObjectPools::LoadFormPools(const std::string& name, const std::function<void(int, Node&)>& callback) {
    GameObjectRecord& record = RecordOf(name);
    // A free instance may have been destroyed along with the parent that its last user gave it.
    std::erase_if(record.unuseList, [&record](int id) { return !record.gameobjList[id]; });
    if (record.unuseList.empty()) record.Grow();
    // Still empty means that there is no template; the callback is then not called.
    if (record.unuseList.empty()) return;

    const int id = record.unuseList.front();
    // The id leaves the free list before the callback runs, so a nested load of the same pool gets
    // another instance.
    record.unuseList.pop_front();
    callback(id, *record.gameobjList[id]);
}

void VnGameObjectPools::ReturnToPools(const std::string& name, int id) {
    GameObjectRecord& record = RecordOf(name);
    if (id < 0 || id >= std::ssize(record.gameobjList) || !record.gameobjList[id]) return;
    record.gameobjList[id]->SetActive(false);
    // An id that was free twice would be handed to two users.
    if (std::ranges::count(record.unuseList, id) == 0) record.unuseList.push_back(id);
}

void VnGameObjectPools::PreLoadFromPools(const std::string& name, int count) {
    GameObjectRecord& record = RecordOf(name);
    for (int i = 0; i < count; ++i) record.Grow();
}

// Destroys lent instances as well as free ones. The map is swapped for an empty one first, so a
// pool used during the destruction starts afresh, with ids from 0.
void VnGameObjectPools::Clear() {
    for (const auto& [name, record] : std::exchange(Service<VnGameObjectPools>().gameObjPoolsMap, {}))
        for (const Handle<Node>& instance : record.gameobjList)
            if (instance) instance->Destroy();
}

void VnGameObjectPools::GameObjectRecord::Grow() {
    if (!source) return;
    Node& instance = source->Instantiate(SceneRoot());
    instance.SetActive(false);
    // The size before the append is the new index: with three instances in the list, the next id
    // is 3.
    unuseList.push_back(static_cast<int>(gameobjList.size()));
    gameobjList.emplace_back(instance);
}

VnGameObjectPools::GameObjectRecord& VnGameObjectPools::RecordOf(const std::string& name) {
    const auto [entry, isNew] = Service<VnGameObjectPools>().gameObjPoolsMap.try_emplace(name);
    // A missing template is looked up and logged once; its record stays, without a source, until
    // Clear.
    if (isNew) {
        entry->second.source = Resources::Load<Template>(name);
        if (!entry->second.source) LogError("There is no template {} to pool", name);
    }
    return entry->second;
}

}  // namespace Framework
