// Content/Sound: scores and synthesiser recipes, rendered, levelled and encoded as Ogg Vorbis.
#pragma once

namespace Packer {

struct Job;

void PackSounds(Job& job);

}  // namespace Packer
