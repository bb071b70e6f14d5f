/*
 * Expands nodes that use pieces, parameters, conditions and repeats, and compares each result with
 * the plain nodes it should equal. Both sides go through the same parser and are compared as JSON,
 * so the layout of the YAML does not matter.
 */
#include "Packer/Pieces.h"

#include <gtest/gtest.h>

namespace Packer {
namespace {

Yaml Parse(const std::string& text) { return Yaml::Parse(text, "test.yaml"); }

TEST(Pieces, ExpandIntoPlainNodes) {
    // A null parameter drops the key it is given to, as tint does with color. Children given to
    // List land at its slot: title and then row, between first and last.
    const Pieces pieces({
        {"Button", Parse("{params: {color: Green, size: [2, 1], tint: ~}, size: $size,"
                         " Image: {sprite: button$color, color: $tint}, Button: {}, children: [{name: own}]}")},
        {"List", Parse("{children: [{name: content, children: [{name: first}, slot, {name: last}]}]}")},
        {"TitledList", Parse("{use: List, children: [{name: title}]}")},
        {"Badge", Parse("{params: {icon: ''}, Image: {if: $icon, sprite: $icon}, children: [{unless: $icon}]}")},
    });
    // For i = 1 the star gets (1 - 3) * 40 / 2 = -40, -1 % 2 = -1 and 1 > 1 = false; for i = 2 it
    // gets -20, 0 and true. $$k yields a literal $k, and $1 is left as it is.
    const struct {
        const char* source;
        const char* expanded;
    } cases[] = {
        {"{use: Button, with: {color: Red, size: [3, 4]}, Image: {tile: true}, Button: false, children: [{name: x}]}",
         "{size: [3, 4], Image: {sprite: buttonRed, tile: true}, children: [{name: own}, {name: x}]}"},
        {"{use: TitledList, children: [{name: row}]}",
         "{children: [{name: content, children: [{name: first}, {name: title}, {name: row}, {name: last}]}]}"},
        // The slot of a piece further down is not the outer piece's.
        {"{children: [{use: List}], Mask: ~}",
         "{Mask: {}, children: [{children: [{name: content, children: [{name: first}, {name: last}]}]}]}"},
        {"{children: [{use: Badge}, {use: Badge, with: {icon: coin}}]}",
         "{children: [{children: [{}]}, {Image: {sprite: coin}, children: []}]}"},
        {"{children: [{repeat: {i: [1, 2]}, name: star$i, at: ['${(i - 3) * 40 / 2}', '${-i % 2}'], active: '${i > "
         "1}'}]}",
         "{children: [{name: star1, at: [-40, -1], active: false}, {name: star2, at: [-20, 0], active: true}]}"},
        {"{params: {rows: [{k: a}, {k: '7'}]}, children: [{repeat: $rows, Text: {text: $k, $k.x: $$k $1}}]}",
         "{children: [{Text: {text: a, a.x: $k $1}}, {Text: {text: '7', 7.x: $k $1}}]}"},
    };
    for (const auto& [source, expanded] : cases) {
        EXPECT_EQ(pieces.Expand(Parse(source)).Json(), Parse(expanded).Json()) << source;
    }
}

}  // namespace
}  // namespace Packer
