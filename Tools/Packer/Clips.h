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

// Checks the clips in a template's ClipPlayer or Animator, named by its key, and gives the assets that they need.
std::vector<Reference> AnimationReferences(const Yaml& behaviour);

}  // namespace Packer
