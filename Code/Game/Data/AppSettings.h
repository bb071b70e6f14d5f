// The deployment's settings, from the asset "Settings": the analytics account, outside links and attribution tokens.
#pragma once

#include <string>

namespace Game {

struct AppSettings {
    struct Analytics {
        std::string appKey;
        std::string channel;
    };

    // Any of them may be empty.
    struct Links {
        std::string terms;
        std::string privacy;
        std::string rating;
        std::string contactMail;
    };

    // For AnalysicManager::Event_Ca. The tokens that mark progress are in ConfigData.
    struct Tokens {
        std::string adCompleted;  // any advertisement was watched to its end
        std::string gameStart;
        std::string ladybirdTap;
        std::string reroll;  // another person was asked for in the people window
        std::string billboardOpen;
        std::string shipOpen;
        std::string tripStart;
        std::string tripFinished;  // the second kind of airship only
        std::string postcardWon;
        std::string eggWon;
        std::string rewardAdClick;   // an advertisement was started by the reward or the offline window,
        std::string bonusAdRequest;  // by the speed-up or the diamond window,
        std::string tripAdRequest;   // by an airship window or the piggy bank,
        std::string storeAdRequest;  // or by the store
        std::string dragonflyReward;
        std::string butterflyReward;
        std::string offlineAdReward;
        std::string diamondAdReward;
        std::string storeAdReward;
        std::string coinVoucher;
        std::string heartVoucher;
    };

    static const AppSettings& Instance();

    Analytics analytics;
    Links links;
    Tokens tokens;
};

}  // namespace Game
