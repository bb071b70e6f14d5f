/*
 * Looks up the setter for a key and runs it on a widget or a node, which have separate tables. An
 * unknown key is logged and changes nothing.
 */
#include "Framework/UI/Adaptors/AComponentAdaptor.h"

#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Props/AdaptorKeys.h"

namespace Framework {
namespace {

void RunSetter(const auto& setters, auto& target, const std::string& key, const std::any& value) {
    const auto found = setters.find(key);
    if (found == setters.end()) {
        VnDebug::LogError("不存在赋值字段:" + key);
    } else {
        found->second(target, value);
    }
}

}  // namespace

// These two keys exist for widgets only. They are entered before a derived constructor runs, so an
// adaptor that adds the same key replaces the setter.
AComponentAdaptor::AComponentAdaptor() {
    Key<Behaviour, bool>(AdaptorKeys::kEnabled, [](Behaviour& widget, bool on) { widget.SetEnabled(on); });
    // Unlike the key above, this one switches the whole node, not just the widget.
    Key<Behaviour, bool>(AdaptorKeys::kActive, [](Behaviour& widget, bool on) { widget.GetNode().SetActive(on); });
}

void AComponentAdaptor::SetData(Behaviour& widget, const std::string& propName, const std::any& value) const {
    RunSetter(setPropActionMap, widget, propName, value);
}

void AComponentAdaptor::SetData(Node& node, const std::string& propName, const std::any& value) const {
    RunSetter(setPropCustomAdaptorMap, node, propName, value);
}

}  // namespace Framework
