/*
 * Lays out a rig's skins or animations as rows of labelled pictures. The words of the command line
 * become Options, the chosen skins and animations become Shots, and each Shot becomes a cell with
 * a picture posed by RigSource. The shots of a row share one box and so one scale. Shots point
 * into the rig that the RigSource owns, so it has to outlive them.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Parse.h"
#include "Packer/RigSource.h"
#include "Packer/Rigs.h"
#include "Packer/Support.h"

namespace Packer {
namespace {

using Engine::Rig;

struct Options {
    bool strips = false;
    std::vector<std::string> skins, animations;  // empty: all
    int frames = 8;
    double cell = 200;  // the longer side of a picture, in pixels
};

Options ReadOptions(const std::vector<std::string>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i];
        // A word that begins with -- is the next option and not a value: in "--animations --frames
        // 6" the first option has no value and the second has 6.
        const bool hasValue = i + 1 < words.size() && !words[i + 1].starts_with("--");
        std::vector<std::string> values;
        std::istringstream list(hasValue ? words[++i] : "");
        for (std::string value; std::getline(list, value, ',');) values.push_back(value);
        // A missing or unreadable number becomes 0, which is below both minimums and so ends in
        // the error.
        const double number = hasValue ? Engine::ParseFinite<double>(words[i]).value_or(0) : 0;
        if (option == "--animations") {
            options.strips = true;
            options.animations = values;
        } else if (option == "--skins" && hasValue) {
            options.skins = values;
        } else if (option == "--frames" && number >= 2) {
            options.frames = static_cast<int>(number);
        } else if (option == "--cell" && number >= 1) {
            options.cell = number;
        } else {
            throw std::runtime_error("a rig's sheet takes --skins A,B --animations [A,B] --frames N --cell PIXELS");
        }
    }
    return options;
}

// The items whose names are chosen; a choice that ends in * stands for all names that begin so.
template <class Item>
std::vector<const Item*> Choose(const std::vector<Item>& items, std::vector<std::string> choices) {
    // With neither items nor choices the result is empty instead of an error, as for a rig without
    // animations.
    if (choices.empty() && !items.empty()) choices = {"*"};
    std::vector<const Item*> chosen;
    for (const std::string& choice : choices) {
        const size_t before = chosen.size();
        for (const Item& item : items) {
            const bool begins = choice.ends_with('*') && item.name.starts_with(choice.substr(0, choice.size() - 1));
            if (begins || item.name == choice) chosen.push_back(&item);
        }
        // Each choice has to find something. The result follows the order of the choices, and an
        // item that two of them match appears twice.
        if (chosen.size() == before) throw std::runtime_error("the rig has no " + choice);
    }
    return chosen;
}

struct Shot {
    std::string label;
    const Rig::Skin* skin;
    Rig::Moment moment;
};

// The rectangle that holds all the shots, so that they are seen at one size and their movement shows.
Box CommonBox(const RigSource& source, const std::vector<Shot>& shots, const Cache& cache) {
    std::vector<Rig::Placed> shown;
    std::map<int, Box> boxes;
    for (const Shot& shot : shots) {
        for (const Rig::Placed& placed : source.GetRig().Pose(*shot.skin, shot.moment)) {
            shown.push_back(placed);
            boxes[placed.sprite] = {};
        }
    }
    if (shown.empty()) return {0, 0, 1, 1};
    // The keys are all in the map by now, so the tasks leave its structure alone and each writes
    // just its own box. A sprite that several shots show is rendered once.
    InParallel(boxes.size(), [&](size_t i) {
        auto& [sprite, box] = *std::next(boxes.begin(), static_cast<long>(i));
        box = source.Pictures()[sprite].Render(cache).box;
    });
    constexpr double kFar = std::numeric_limits<double>::max();
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const Rig::Placed& placed : shown) {
        const Box& box = boxes[placed.sprite];
        // All four corners are needed, since a turned picture can reach furthest with any of them.
        // The rig's y grows upwards and the drawing's downwards, hence the sign changes on the way
        // in and out.
        for (const double x : {box.x, box.x + box.width}) {
            for (const double y : {box.y, box.y + box.height}) {
                const Engine::Vec3 corner = placed.place.Point({static_cast<float>(x), static_cast<float>(-y)});
                left = std::min<double>(left, corner.x);
                right = std::max<double>(right, corner.x);
                top = std::min<double>(top, -corner.y);
                bottom = std::max<double>(bottom, -corner.y);
            }
        }
    }
    // Sides of at least 1 keep the division by the longer side in RigSheet finite.
    return {left, top, std::max(right - left, 1.0), std::max(bottom - top, 1.0)};
}

std::vector<Shot> Strip(const Rig::Skin& skin, const Rig::Animation& animation, int frames) {
    // A clip without length has no course to show, so one picture stands for it.
    if (animation.clip.length <= 0) return {{animation.name, &skin, {&animation}}};
    std::vector<Shot> shots;
    for (int frame = 0; frame < frames; ++frame) {
        // The last frame falls on the clip's end: a length of 1.2 in 4 frames gives the times 0,
        // 0.4, 0.8 and 1.2.
        const float time = animation.clip.length * static_cast<float>(frame) / static_cast<float>(frames - 1);
        shots.push_back({frame == 0 ? animation.name : fmt::format("{:.2f}", time), &skin, {&animation, time}});
    }
    return shots;
}

}  // namespace

std::vector<SheetCell> RigSheet(const std::filesystem::path& file, const std::vector<std::string>& words,
                                const Job& job) {
    const Options options = ReadOptions(words);
    const RigSource source(RigSource::Load(file, job), job);
    const Rig& rig = source.GetRig();
    std::vector<const Rig::Skin*> skins = Choose(rig.Skins(), options.skins);

    std::vector<std::vector<Shot>> rows;
    if (options.strips) {
        // Strips show the first skin unless others are asked for. There is a first one, because
        // RigSource makes a skin where the document has none.
        if (options.skins.empty()) skins.resize(1);
        for (const Rig::Animation* animation : Choose(rig.Animations(), options.animations)) {
            for (const Rig::Skin* skin : skins) rows.push_back(Strip(*skin, *animation, options.frames));
        }
    } else {
        rows.emplace_back();
        for (const Rig::Skin* skin : skins) rows.back().push_back({skin->name, skin, {rig.Start()}});
    }

    std::vector<SheetCell> cells;
    for (const std::vector<Shot>& row : rows) {
        const Box box = CommonBox(source, row, job.cache);
        for (const Shot& shot : row) {
            Picture picture = source.Still(*shot.skin, shot.moment);
            picture.box = box;
            // With a cell of 200, a box of 50 by 100 gets the density 2.
            picture.density = options.cell / std::max(box.width, box.height);
            // The comparison of addresses finds the first cell of a row, and works because the
            // loop takes its shots by reference.
            cells.push_back({shot.label, std::move(picture), &shot == &row.front()});
        }
    }
    return cells;
}

}  // namespace Packer
