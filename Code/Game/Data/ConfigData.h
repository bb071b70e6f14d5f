// Design data that the game reads and never changes: the asset "ConfigData", with the attribution tokens of "Settings".
#pragma once

#include <string>
#include <vector>

namespace Game {

struct ConfigData {
    struct Achievement {
        std::string icon;         // sprite path
        std::string des;          // text key
        std::vector<int> reward;  // diamonds by stage
        std::vector<int> num;     // the count to reach, by stage
    };

    // A cell of a walk grid.
    struct point {
        int x = 0;
        int y = 0;
    };

    struct MyDictionary {
        std::vector<int> m_keys;
        std::vector<std::string> m_values;

        // Null when there is no such key.
        const std::string* Find(int key) const;
    };

    static const ConfigData& Instance();
    static void InitializeFromDefault(const ConfigData& settings);

    int InsectTotal = 0;
    int CardTotal = 0;
    std::vector<int> boardlist;            // buildings needed, by billboard stage
    std::vector<Achievement> Achievelist;  // by AchievementKind
    std::vector<point> plist;              // door cells: from 0 on the first island, from 7 on the second
    std::vector<point> egglist;
    std::vector<point> landpoint;     // crossing cells: 0 on the first island, 7 on the second
    std::vector<std::string> insect;  // description keys, by species - 1
    std::vector<std::string> words;   // keys of a person's remarks
    std::vector<float> eventrate;
    MyDictionary Adjust_Man;                        // tokens by number of people
    MyDictionary Adjust_Mission;                    // by number of commissions
    MyDictionary Adjust_Quest;                      // by quest id
    std::vector<std::string> Adjust_Scene_Unlock;   // by building index
    std::vector<std::string> Adjust_Scene_Update;   // by building index
    std::vector<std::string> Adjust_Scene_Collect;  // by building index
    std::vector<std::string> Adjust_Insect_Unlock;  // for the first seven insects
    std::vector<std::string> Adjust_Insect_Update;  // for the first seven insects
    std::vector<std::string> EggAim;                // the egg's animation, by tool - 1
    std::vector<std::string> InsectAim;
    std::vector<std::string> SceneAim;  // the tool's effect, by tool - 1
};

}  // namespace Game
