/*
 * Ties the fields of the design data to their JSON keys and keeps the one live copy. Each Describe
 * overload covers one record type, and the one for ConfigData reaches the nested records through
 * its lists and dictionaries. The first call of Instance builds the data from two assets, and
 * later calls use that copy unless InitializeFromDefault replaces it.
 */
#include "Game/Data/ConfigData.h"

#include <algorithm>

#include "Game/Data/Limits.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Serializer;

static void Describe(Serializer& field, ConfigData::Achievement& achievement) {
    field("icon", achievement.icon);
    field("des", achievement.des);
    field("reward", achievement.reward);
    field("num", achievement.num);
}

static void Describe(Serializer& field, ConfigData::point& cell) {
    field("x", cell.x, IndexOf(kGridWidth));
    field("y", cell.y, IndexOf(kGridHeight));
}

static void Describe(Serializer& field, ConfigData::MyDictionary& dictionary) {
    field("m_keys", dictionary.m_keys);
    field("m_values", dictionary.m_values);
}

static void Describe(Serializer& field, ConfigData& config) {
    field("InsectTotal", config.InsectTotal);
    field("CardTotal", config.CardTotal);
    field("boardlist", config.boardlist);
    field("Achievelist", config.Achievelist);
    field("plist", config.plist);
    field("egglist", config.egglist);
    field("landpoint", config.landpoint);
    field("insect", config.insect);
    field("words", config.words);
    field("eventrate", config.eventrate);
    field("Adjust_Man", config.Adjust_Man);
    field("Adjust_Mission", config.Adjust_Mission);
    field("Adjust_Quest", config.Adjust_Quest);
    field("Adjust_Scene_Unlock", config.Adjust_Scene_Unlock);
    field("Adjust_Scene_Update", config.Adjust_Scene_Update);
    field("Adjust_Scene_Collect", config.Adjust_Scene_Collect);
    field("Adjust_Insect_Unlock", config.Adjust_Insect_Unlock);
    field("Adjust_Insect_Update", config.Adjust_Insect_Update);
    field("EggAim", config.EggAim);
    field("InsectAim", config.InsectAim);
    field("SceneAim", config.SceneAim);
}

// A linear search whose position in m_keys picks the entry of m_values, so both lists must keep
// the same order. With duplicate keys the first wins, and a key without a value at its position
// throws. The pointer is into m_values and lasts only as long as that list is unchanged.
const std::string* ConfigData::MyDictionary::Find(int key) const {
    const auto found = std::ranges::find(m_keys, key);
    return found == m_keys.end() ? nullptr : &m_values.at(found - m_keys.begin());
}

const ConfigData& ConfigData::Instance() {
    return Live<ConfigData>::Get([] {
        auto config = ReadAsset<ConfigData>("ConfigData");
        // This comes after the asset is read, so that a token given in the settings replaces the
        // asset's own.
        Serializer::Overwrite(LoadAsset("Settings")["progressTokens"], config);
        return config;
    });
}

void ConfigData::InitializeFromDefault(const ConfigData& settings) { Live<ConfigData>::Set(settings); }

}  // namespace Game
