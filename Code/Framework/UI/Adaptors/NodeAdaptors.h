// The adaptors that show and hide nodes, and hand props on to the views under a node.
#pragma once

#include "Framework/UI/Adaptors/AComponentAdaptor.h"

namespace Framework {

struct CustomLogicAdaptor_TransformChild : AComponentAdaptor {
    CustomLogicAdaptor_TransformChild();
};

struct CustomLogicAdaptor_Transform : CustomLogicAdaptor_TransformChild {
    CustomLogicAdaptor_Transform();
};

struct CustomLogicAdaptor_NodeHelper : AComponentAdaptor {
    CustomLogicAdaptor_NodeHelper();
};

}  // namespace Framework
