/*
 * Ties the fields of the trip window to the nodes that show them, so that the window's code sets
 * values and does not touch these nodes itself. The paths of TripProps start at the window, and
 * those of BoxItemProps at a single reward slot. A renamed node or field has to be changed here as
 * well.
 */
#include "Game/UI/Travel/Trip/TripProps.h"

namespace Game {

void BoxItemProps::Describe(Framework::Bindings<BoxItemProps>& bind) {
    bind.Text("tip", &BoxItemProps::tip, "tip");
    // Shares its node with the text above, so a slot without a tip, as for diamonds, hides the
    // whole label.
    bind.Show("b_tip", &BoxItemProps::b_tip, "tip");
    bind.Sprite("icon", &BoxItemProps::icon, "icon");
    bind.Sprite("numicon", &BoxItemProps::numicon, "numicon");
    // Hides only the currency picture. The number has a node of its own, because diamonds show an
    // amount without this picture.
    bind.Show("b_numicon", &BoxItemProps::b_numicon, "numicon");
    bind.Text("num", &BoxItemProps::num, "num");
}

void TripProps::Describe(Framework::Bindings<TripProps>& bind) {
    bind.Text("tip", &TripProps::tip, "BG/Title/tip");

    bind.Show("step_1", &TripProps::step_1, "BG/step1");
    bind.Skeleton("event1_icon", &TripProps::event1_icon, "BG/step1/event/event_up/icon");
    bind.Skeleton("event2_icon", &TripProps::event2_icon, "BG/step1/event/event_down/icon");
    bind.Text("event1_name", &TripProps::event1_name, "BG/step1/event/event_up/name");
    bind.Text("event2_name", &TripProps::event2_name, "BG/step1/event/event_down/name");
    bind.Skin("role_step1_skin", &TripProps::role_step1_skin, "BG/step1/role");
    bind.Text("role_step1_energy", &TripProps::role_step1_energy, "BG/step1/role/info/energy_num");
    bind.Text("role_step1_name", &TripProps::role_step1_name, "BG/step1/role/info/name");
    bind.Text("role_step1_lv", &TripProps::role_step1_lv, "BG/step1/role/info/lv");
    bind.Text("role_step1_lvrate", &TripProps::role_step1_lvrate, "BG/step1/role/info/lv_rate");
    bind.Show("ebtn", &TripProps::ebtn, "BG/step1/ebtn");
    bind.Show("lack", &TripProps::lack, "BG/step1/role/lack");

    bind.Show("step_2", &TripProps::step_2, "BG/step2");
    bind.Skeleton("event_icon", &TripProps::event_icon, "BG/step2/icon");
    bind.Text("event_name", &TripProps::event_name, "BG/step2/sign/name");
    bind.Slider("progress", &TripProps::progress, "BG/step2/progress");
    // The slider and its text go together, since tprogress sits on a child of this node.
    bind.Show("bprogress", &TripProps::bprogress, "BG/step2/progress");
    bind.Text("tprogress", &TripProps::tprogress, "BG/step2/progress/Text");
    bind.Skin("role_step2_skin", &TripProps::role_step2_skin, "BG/step2/role");
    bind.Animation("role_step2_aim", &TripProps::role_step2_aim, "BG/step2/role");
    bind.Show("success", &TripProps::success, "BG/step2/sucess");
    bind.Show("fail", &TripProps::fail, "BG/step2/fail");
    bind.Show("reward", &TripProps::reward, "BG/step2/reward");
    bind.Show("click", &TripProps::click, "BG/step2/reward/click");
    // This is the colour of the reward picture, and not the creward of subwindow_trip, which holds
    // the amount of a refund.
    bind.ImageColor("creward", &TripProps::creward, "BG/step2/reward");
    bind.Sprite("reward_star", &TripProps::reward_star, "BG/step2/reward/star");

    bind.Text("currenttext", &TripProps::currenttext, "BG/box_reward/text");
    bind.Text("btntext", &TripProps::btntext, "BG/box_reward/button/text");
    bind.Skin("boxskin", &TripProps::boxskin, "BG/box_reward/box");
    // The same box appears in three views, each with its own skin field. OpenClick sets this one
    // and Box1btnClick sets box2skin, just before their view is needed.
    bind.Skin("box1skin", &TripProps::box1skin, "boxconfirm_window/BG/Tile/box_reward/box");
    bind.Skin("box2skin", &TripProps::box2skin, "boxreward_window/box");
    // The nodes count from 1, and there is one binding for each of the five kStarSlots. Another
    // slot would need its own field and line here.
    bind.Sprite("star1", &TripProps::star1, "BG/box_reward/star/1");
    bind.Sprite("star2", &TripProps::star2, "BG/box_reward/star/2");
    bind.Sprite("star3", &TripProps::star3, "BG/box_reward/star/3");
    bind.Sprite("star4", &TripProps::star4, "BG/box_reward/star/4");
    bind.Sprite("star5", &TripProps::star5, "BG/box_reward/star/5");
    bind.Show("detail", &TripProps::detail, "boxreward_window/detail");
    bind.Sprite("detail_icon", &TripProps::detail_icon, "boxreward_window/detail/icon");
    bind.Text("detail_des", &TripProps::detail_des, "boxreward_window/detail/des");
    // Each entry of the list fills one slot by the bindings of BoxItemProps, in the order in which
    // SetRewardItem adds them.
    bind.Children("Itemlist", &TripProps::Itemlist, "boxreward_window/reward");
}

}  // namespace Game
