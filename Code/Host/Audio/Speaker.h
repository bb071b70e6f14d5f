// The machine's sound device, fed by a mixer.
#pragma once

#include <cstdint>
#include <memory>

#include "Host/Audio/Mixer.h"

namespace Host {

class Speaker : public Mixer {
public:
    // Null when the machine has no sound device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker() override;

    void SetSuspended(bool suspended) override;

private:
    Speaker() = default;

    std::uint32_t device_ = 0;
};

}  // namespace Host
