// A town in which nothing earns by itself, so that every change of the purse is a reward's or a purchase's.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "Play/PlayTest.h"

namespace Playtest {

class RewardsFixture : public PlayTest {
protected:
    static constexpr double kIncome = 2, kHeartUnit = 10;
    static constexpr int kDiamonds = 500;
    static constexpr double kAdSeconds = 3.2;

    inline static const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";
    inline static const std::string kStore = "UIRoot/Bottom/StoreWindow(Clone)/";
    inline static const std::string kPackages = kStore + "BG/package/Viewport/Content/";
    inline static const std::string kItems = kStore + "BG/Item/Viewport/Content/";

    // What has been gained since the start.
    struct Gains {
        double coins = 0, hearts = 0;
        int diamonds = 0;
    };

    RewardsFixture() {
        EditSaves([](Game::DataAsset& game, Game::CardsData& cards) {
            MiddleGame(game, cards);
            for (auto& building : game.LScenes) building.s_level = 0;
            game.LToyman.clear();
            game.Coin = game.Heart = {};
            game.SecCoin = {kIncome, 0};
            game.eHeart = {kHeartUnit, 0};
            game.Diamond = kDiamonds;
        });
    }

    static Game::DataAsset& Save() { return Game::DataAsset::Instance(); }
    static Game::CardsData& Cards() { return Game::CardsData::Instance(); }
    static double Plain(Game::CoinType amount) { return amount.number * std::pow(1000.0, amount.level); }

    static void ExpectGains(const Gains& gains) {
        EXPECT_NEAR(Plain(Save().Coin), gains.coins, 0.1);
        EXPECT_NEAR(Plain(Save().Heart), gains.hearts, 0.1);
        EXPECT_EQ(Save().Diamond - kDiamonds, gains.diamonds);
    }

    // Brings it into view, taps it, and lets what it opens settle.
    void Press(const std::string& path) {
        ReachAndTap(path);
        Wait(0.5);
    }
    void OpenStore() { Press(kHud + "Top/functions/shop/store"); }
    void OpenItems() {
        OpenStore();
        Press(kStore + "BG/togglegroup/item");
    }
};

}  // namespace Playtest
