#include "Play/Random/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "Engine/Core/Files.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Pointers.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Play/Random/Invariants.h"
#include "Play/Tutorial.h"
#include "Playtest/Commands.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Engine;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)";
const std::string kSettings = "UIRoot/Bottom/SettingWindow(Clone)";
// A tap on the telescope puts the HUD away, and another brings it back.
const std::string kTelescope = "World/Island/Telescope";

constexpr float kDay = 24 * 60 * 60;
constexpr double kGlanceSeconds = 0.5;
// Longer than any story sequence goes without a sign of life.
constexpr double kCalmSeconds = 5;
constexpr double kMostSecondsToReturn = 300;

bool IsWayOut(const std::string& path) {
    return path.ends_with("close") || path.ends_with("back") || path.ends_with("cancel") || path == kChat;
}

// Fifty people's hearts, or a list's rows, are one kind of thing to tap.
std::string KindOf(const std::string& path) {
    std::string kind = path;
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

void AddHandlers(const Node& node, std::vector<std::string>& paths) {
    if (!node.Active()) return;
    if (node.TryGet<PointerHandler>()) paths.push_back(node.Path());
    for (const auto& child : node.Children()) AddHandlers(*child, paths);
}

bool CanTap(const std::string& path) {
    const Node* node = path.empty() ? nullptr : SceneRoot().Find(path);
    return node && !TapObstacle(*node);
}

Vec2 PixelOf(const std::string& path) { return ScreenCenter(SceneRoot().At(path)).value(); }

bool IsHudBack() { return CanTap(kHud + "/Top/BG/setting") && SceneRoot().At(kHud + "/Bottom").Active(); }

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, Options options, std::ostream& journal)
    : driver_(driver), options_(std::move(options)), journal_(journal), random_(~options_.seed) {}

void RandomPlayer::Step() {
    struct Move {
        float weight;
        void (RandomPlayer::*make)();
    };
    static constexpr Move kMoves[]{
        {56, &RandomPlayer::TapTarget},   {8, &RandomPlayer::TapTwice},       {6, &RandomPlayer::TapTwoTargets},
        {2, &RandomPlayer::HoldTarget},   {8, &RandomPlayer::VisitTarget},    {4, &RandomPlayer::Click},
        {5, &RandomPlayer::Drag},         {2, &RandomPlayer::Zoom},           {4, &RandomPlayer::Linger},
        {2, &RandomPlayer::Leave},        {0.4f, &RandomPlayer::Restart},     {0.5f, &RandomPlayer::LeaveWhilePressing},
        {0.1f, &RandomPlayer::LosePower}, {2, &RandomPlayer::ChangeLanguage},
    };
    std::vector<float> weights;
    for (const Move& move : kMoves) weights.push_back(move.weight);
    (this->*kMoves[Draw(weights)].make)();
    // Most pauses are too short for an animation or a camera move to end.
    if (Chance(0.7f)) Wait(AnySeconds(0.05f, 1.5f));
}

// --- The moves.

void RandomPlayer::TapTarget() {
    if (const std::string path = Choose(Targets()); !path.empty()) Do("tap " + path);
}

// The second tap lands on whatever has come to that place.
void RandomPlayer::TapTwice() {
    const std::string path = Choose(Targets());
    if (path.empty()) return;
    const Vec2 pixel = PixelOf(path);
    Do("tap " + path);
    ClickAt(pixel);
}

void RandomPlayer::TapTwoTargets() {
    const std::vector<std::string> targets = Targets();
    TapIfPossible(Choose(targets));
    TapIfPossible(Choose(targets));
}

void RandomPlayer::HoldTarget() {
    const std::string path = Choose(Targets());
    if (!path.empty()) Do(fmt::format("hold {} {:.2f}", path, AnySeconds(0.2f, 4)));
}

// Goes to something in the world, or in a list, that may be far off screen.
void RandomPlayer::VisitTarget() {
    const std::vector<const Node*> popups = OpenPopups();
    std::vector<std::string> paths;
    AddHandlers(popups.empty() ? SceneRoot().At("World") : *popups.back(), paths);
    const std::string path = Choose(paths);
    if (path.empty()) return;
    journal_ << "reach " << path << std::endl;
    // Much cannot be reached; a game that has stopped says so again at its next frame.
    if (RunCommand(driver_, "reach " + path)["ok"].AsBool()) TapIfPossible(path);
}

void RandomPlayer::Click() { ClickAt(AnyPoint()); }

void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Do(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, AnySeconds(0.02f, 0.5f)));
}

void RandomPlayer::Zoom() {
    const int width = static_cast<int>(options_.size.x);
    const int from = random_.Int(0, width), to = random_.Int(0, width);
    Do(Chance(0.5f) ? fmt::format("pinch {} {} {:.2f}", from, to, AnySeconds(0.02f, 0.5f))
                    : fmt::format("wheel {}", random_.Int(-5, 6)));
}

void RandomPlayer::Linger() { Wait(AnySeconds(2, 30)); }

// Whatever is due happens under the finger, and the release may never be reported.
void RandomPlayer::LeaveWhilePressing() {
    const std::string path = Choose(Targets());
    if (path.empty()) return;
    const Vec2 pixel = PixelOf(path);
    journal_ << "# press " << path << std::endl;
    Service<Input>().Press(Input::kMouse, pixel);
    Wait(AnySeconds(0.02f, 2));
    Leave();
    if (Chance(0.5f)) return;
    journal_ << "# release" << std::endl;
    Service<Input>().Release(Input::kMouse, pixel);
    driver_.Step();
}

void RandomPlayer::Leave() { Do(fmt::format("away {:.0f}", AnyAbsence())); }

void RandomPlayer::Restart() { Do(fmt::format("restart {:.0f}", AnyAbsence())); }

// The next start finds the saves as they were last written in play.
void RandomPlayer::LosePower() {
    std::map<std::string, std::optional<std::string>> saves;
    for (const char* name : {Game::DataAsset::kFileName, Game::CardsData::kFileName}) {
        const std::string path = options_.data + "/" + name;
        saves[path] = Files::Read(path);
    }
    journal_ << "# the power fails" << std::endl;
    driver_.Quit();
    for (const auto& [path, text] : saves) {
        if (!(text ? Files::Write(path, *text) : std::filesystem::remove(path))) throw Failure("cannot reset " + path);
    }
    Restart();
}

// As fast as it can be done, so that it falls into the middle of things.
void RandomPlayer::ChangeLanguage() {
    constexpr int kLanguages = 4;
    TapIfPossible(kHud + "/Top/BG/setting");
    TapIfPossible(kSettings + "/BG/bg/language");
    TapIfPossible(fmt::format("{}/Language/BG/info/#{}", kSettings, random_.Int(0, kLanguages)));
}

// --- The way back.

void RandomPlayer::ReturnToIsland() {
    journal_ << "# back to the island" << std::endl;
    for (double spent = 0, calm = 0; calm < kCalmSeconds; spent += kGlanceSeconds) {
        if (spent > kMostSecondsToReturn) {
            throw Failure(
                fmt::format("there is no way back to the HUD; what can be tapped: {}", fmt::join(Targets(), ", ")));
        }
        calm = StepBack() ? 0 : calm + kGlanceSeconds;
        driver_.Wait(kGlanceSeconds);
    }
    RequireCameraMoves();
}

void RandomPlayer::FinishTutorial() {
    journal_ << "# the rest of the tutorial" << std::endl;
    if (Game::GuideManager::Inst().HasStarted()) {
        ReturnToIsland();
        // The hands cannot be followed where they have been panned or scrolled out of sight.
        if (TapIfPossible(kHud + "/Bottom/Scenes")) {
            Wait(1);
            Do(fmt::format("wheel 30 {} {}", options_.size.x / 2, options_.size.y / 2));
            Wait(1);
            ReturnToIsland();
        }
        Wait(2);  // the camera is still gliding
        Do("reach World/Scenes/#0/UI/panel");
    }
    PlayTutorial(driver_);
}

// False when there is nothing to get out of.
bool RandomPlayer::StepBack() {
    if (IsHudBack() && OpenPopups().empty()) return false;
    std::vector<std::string> targets = Targets();
    std::erase_if(targets, [](const std::string& path) { return path.starts_with("World") || IsOnHud(path); });
    // A guided window has no way out until its hints have been tapped.
    if (std::ranges::any_of(targets, IsWayOut)) std::erase_if(targets, std::not_fn(IsWayOut));
    if (TapIfPossible(Choose(targets))) return true;

    const Node* hud = SceneRoot().Find(kHud);
    if (hud && !hud->Active() && Game::GuideManager::Inst().HasStarted()) {
        RunCommand(driver_, "reach " + kTelescope);
        TapIfPossible(kTelescope);
    }
    return true;
}

void RandomPlayer::RequireCameraMoves() {
    const Node& camera = *Game::GameManager::Inst().mCamera;
    // Towards the middle of the world, from the first of these places where the HUD is not in the way.
    const float towards = camera.Position().x > 0 ? 1 : -1;
    const Vec2 from = options_.size / 2, to = from + Vec2{towards * options_.size.x / 4, 0};
    const float before = camera.Position().x;
    Do(fmt::format("drag {} {} {} {} 0.1", from.x, from.y, to.x, to.y));
    // Unless something else has come up in that moment.
    if (camera.Position().x == before && OpenPopups().empty() && IsHudBack()) throw Failure("the camera does not move");
}

// --- Acting.

void RandomPlayer::Do(const std::string& command) {
    journal_ << command << std::endl;
    const Value answer = RunCommand(driver_, command);
    if (!answer["ok"].AsBool()) throw Failure(answer["error"].AsString());
}

bool RandomPlayer::TapIfPossible(const std::string& path) {
    if (!CanTap(path)) return false;
    Do("tap " + path);
    return true;
}

void RandomPlayer::ClickAt(Vec2 pixel) { Do(fmt::format("click {:.0f} {:.0f}", pixel.x, options_.size.y - pixel.y)); }

void RandomPlayer::Wait(double seconds) { Do(fmt::format("wait {:.2f}", seconds)); }

// --- Choosing.

// What has been tried least is liked most, and a way out least of all: that leads deep into the windows and the game.
std::string RandomPlayer::Choose(const std::vector<std::string>& paths) {
    constexpr float kWayOutLiking = 0.4f;
    if (paths.empty()) return {};
    std::vector<std::string> kinds;
    std::ranges::transform(paths, std::back_inserter(kinds), KindOf);
    std::vector<float> weights;
    for (const std::string& kind : kinds) {
        const auto alike = static_cast<float>(std::ranges::count(kinds, kind));
        const auto tried = static_cast<float>(timesChosen_[kind]);
        weights.push_back((IsWayOut(kind) ? kWayOutLiking : 1) / std::sqrt(alike * (1 + tried)));
    }
    const std::size_t chosen = Draw(weights);
    if (!IsWayOut(kinds[chosen])) ++timesChosen_[kinds[chosen]];
    return paths[chosen];
}

std::size_t RandomPlayer::Draw(const std::vector<float>& weights) {
    float left = random_.Float(0, std::reduce(weights.begin(), weights.end()));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) > 0) ++index;
    return index;
}

Vec2 RandomPlayer::AnyPoint() { return {random_.Float(0, options_.size.x), random_.Float(0, options_.size.y)}; }

// Now and then the clock is set back, or is years out.
double RandomPlayer::AnyAbsence() {
    const double seconds = AnySeconds(0.5f, Chance(0.05f) ? 10'000 * kDay : kDay);
    return Chance(0.25f) ? -seconds : seconds;
}

double RandomPlayer::AnySeconds(float least, float most) { return least * std::pow(most / least, random_.Float()); }

}  // namespace Playtest
