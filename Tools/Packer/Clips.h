// The step that packs Content/Clips, and the checks of clips wherever they are written.
#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Track.h"
#include "Engine/Core/Value.h"
#include "Packer/Job.h"
#include "Packer/Yaml.h"

namespace Packer {

void PackClips(Job& job);

// Both are read by the engine's own code, and fail at their place in the source with what it says.
Engine::Track CheckedTrack(const std::string& name, const Yaml& keys);
Engine::Value CheckedClip(const Yaml& clip);

// Checks a template's ClipPlayer, Animator or Skeleton, named by its key, and gives what it needs to be animated.
std::vector<Reference> AnimationReferences(const Yaml& behaviour);

}  // namespace Packer
