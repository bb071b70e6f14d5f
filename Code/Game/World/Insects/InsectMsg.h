// The payload of Msg_InsectMisson: an egg or an insect was tapped on the island.
#pragma once

namespace Game {

struct InsectMsg {
    int index = 0;      // in DataAsset::LInsect
    bool guid = false;  // the hand was pointing at it
};

}  // namespace Game
