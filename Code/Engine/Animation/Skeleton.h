// Shows a rig in a skin and plays one of its animations at a time, in the world or as a widget. A frame only advances
// its clock; the pose is worked out when it is drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

class Skeleton : public Drawable {
    // What every frame reads comes first, beside what the scene reads of each behaviour.
    const Rig::Animation* animation_ = nullptr;
    float length_ = 0;  // the animation's, kept here with what each frame reads
    Playhead playhead_;
    float fadeLeft_ = 0;

public:
    float timeScale = 1;
    std::string initialSkin;  // what Initialize puts on; empty for the rig's first
    Color color;
    bool grey = false;

    const std::shared_ptr<const Rig>& GetRig() const { return rig_; }
    // Starts afresh with another rig, or none. An initial skin that it lacks is no error until Initialize.
    void SetRig(std::shared_ptr<const Rig> rig);
    // Back to the initial skin, and to the template's animation or else the one that the rig starts with.
    void Initialize();

    // An unknown skin or animation logs an error and changes nothing.
    void SetSkin(std::string_view name);
    void Loop(std::string_view animation) { Play(animation, true); }
    // The last frame holds. The callback is dropped when its owner ends or the animation is replaced.
    void PlayOnce(std::string_view animation, Owner owner = {}, Action onComplete = {});
    // The empty animation: the rest pose, at once.
    void ClearAnimation() { Begin(nullptr, false); }

    std::string_view SkinName() const;
    // Also after it has ended; empty for the empty animation.
    std::string_view AnimationName() const;
    // In seconds, at a time scale of 1.
    float LengthOf(std::string_view animation) const;

    void Load(Settings& settings) override;
    void Draw(Painter& painter) override;

protected:
    void Update() override;

private:
    const Rig::Animation* Require(std::string_view animation) const;
    bool Play(std::string_view animation, bool loop);
    void Begin(const Rig::Animation* animation, bool loop);

    std::shared_ptr<const Rig> rig_;
    const Rig::Skin* skin_ = nullptr;
    std::string firstAnimation_;
    bool firstLoops_ = true;

    Owner owner_;
    Action onComplete_;
    Rig::Moment fadingFrom_;
    Rig::Posing posing_;  // of the last drawing
};

}  // namespace Engine
