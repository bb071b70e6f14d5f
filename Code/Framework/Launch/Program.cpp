/*
 * Fills the tables of `Program` with the framework's managers, adaptor classes and widget types,
 * and registers its behaviours by name. No manager or adaptor is made here: a manager is stored as
 * a function that gives its instance, an adaptor as a record that can create it. The launcher goes
 * through these tables later, in the order of the calls below, so the calls have to run before it
 * starts.
 */
#include "Framework/Launch/Program.h"

#include "Engine/Scene/Behaviours.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Framework/Debugger/DebuggerServerProcessManager.h"
#include "Framework/Launch/VnLauncher.h"
#include "Framework/ScreenViews/ScreenViewManager.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Adaptors/ComponentValueAdaptorManager.h"
#include "Framework/UI/Adaptors/NodeAdaptors.h"
#include "Framework/UI/Adaptors/ScrollRectAdaptor.h"
#include "Framework/UI/Adaptors/WidgetAdaptors.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/Widgets/IDrag.h"

namespace Framework {
namespace {

// Pairs an adaptor class with the bind type it serves. No constructor parameters are listed, so
// the record creates the adaptor only from an empty argument list.
template <class A>
ClassType Adaptor(BindType type) {
    return Class<A>(ComponentAdaptorProcessAttribute(type));
}

}  // namespace

void RegisterFramework(Program& program) {
    // The order counts: the launcher runs `Init` and then `Start` over the managers in this order,
    // after those the game added earlier.
    program.AddManager<ComponentValueAdaptorManager>();
    program.AddManager<UIManager>();
    program.AddManager<ScreenViewManager>();
    program.AddManager<DebuggerServerProcessManager>();

    program.Add(Adaptor<ComponentAdaptor_Text>(BindType::Text));
    program.Add(Adaptor<ComponentAdaptor_Image>(BindType::Image));
    program.Add(Adaptor<ComponentAdaptor_Button>(BindType::Button));
    program.Add(Adaptor<ComponentAdaptor_IButton>(BindType::IButton));
    program.Add(Adaptor<ComponentAdaptor_Slider>(BindType::Slider));
    program.Add(Adaptor<ComponentAdapter_SketelonData>(BindType::Skeleton));
    program.Add(Adaptor<ComponentAdaptor_ScrollRect>(BindType::ScrollRectAdaptor));
    program.Add(Adaptor<CustomLogicAdaptor_Transform>(BindType::Transforms));
    program.Add(Adaptor<CustomLogicAdaptor_TransformChild>(BindType::TransformChild));
    program.Add(Adaptor<CustomLogicAdaptor_NodeHelper>(BindType::ViewAutoLogic));

    // This assigns the whole list, so widget types put there earlier are lost; managers and
    // classes are appended instead.
    program.Widgets = {typeid(Text),   typeid(Image),      typeid(Button), typeid(Toggle), typeid(ToggleGroup),
                       typeid(Slider), typeid(ScrollView), typeid(Mask),   typeid(Row),    typeid(Column),
                       typeid(Grid),   typeid(IButton),    typeid(IDrag)};

    Behaviours& behaviours = Service<Behaviours>();
    behaviours.Add<VnLauncher>("VnLauncher");
    behaviours.Add<Config>("Config");
    behaviours.Add<VnDebug>("VnDebug");
    behaviours.Add<IButton>("IButton");
    behaviours.Add<IDrag>("IDrag");
}

}  // namespace Framework
