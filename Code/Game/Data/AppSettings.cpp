/*
 * Tells the serializer which key belongs to which member of the settings, and reads them from
 * their asset. The overload for AppSettings names the three groups, and the overload for each
 * group's type names the strings inside it. Unlike CardsData, the settings have no save file and
 * are handed out as const.
 */
#include "Game/Data/AppSettings.h"

#include "Game/Data/Storage.h"

namespace Game {

using Engine::Serializer;

// The quoted names are the asset's keys, so renaming one here means renaming it in the asset too.
static void Describe(Serializer& field, AppSettings::Analytics& analytics) {
    field("appKey", analytics.appKey);
    field("channel", analytics.channel);
}

static void Describe(Serializer& field, AppSettings::Links& links) {
    field("terms", links.terms);
    field("privacy", links.privacy);
    field("rating", links.rating);
    field("contactMail", links.contactMail);
}

// A token added to the struct needs a line here as well, or it is not read from the asset.
static void Describe(Serializer& field, AppSettings::Tokens& tokens) {
    field("adCompleted", tokens.adCompleted);
    field("gameStart", tokens.gameStart);
    field("ladybirdTap", tokens.ladybirdTap);
    field("reroll", tokens.reroll);
    field("billboardOpen", tokens.billboardOpen);
    field("shipOpen", tokens.shipOpen);
    field("tripStart", tokens.tripStart);
    field("tripFinished", tokens.tripFinished);
    field("postcardWon", tokens.postcardWon);
    field("eggWon", tokens.eggWon);
    field("rewardAdClick", tokens.rewardAdClick);
    field("bonusAdRequest", tokens.bonusAdRequest);
    field("tripAdRequest", tokens.tripAdRequest);
    field("storeAdRequest", tokens.storeAdRequest);
    field("dragonflyReward", tokens.dragonflyReward);
    field("butterflyReward", tokens.butterflyReward);
    field("offlineAdReward", tokens.offlineAdReward);
    field("diamondAdReward", tokens.diamondAdReward);
    field("storeAdReward", tokens.storeAdReward);
    field("coinVoucher", tokens.coinVoucher);
    field("heartVoucher", tokens.heartVoucher);
}

static void Describe(Serializer& field, AppSettings& settings) {
    field("analytics", settings.analytics);
    field("links", settings.links);
    field("tokens", settings.tokens);
}

// The lambda is the loader that Live calls when it needs the content.
const AppSettings& AppSettings::Instance() {
    return Live<AppSettings>::Get([] { return ReadAsset<AppSettings>("Settings"); });
}

}  // namespace Game
