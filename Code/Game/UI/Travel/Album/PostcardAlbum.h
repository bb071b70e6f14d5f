// The album of both airship windows: a page of ten postcards for each island, and a large view of one card.
#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/Data/CardsData.h"

namespace Game {

struct StoryProps : Framework::PropsOf<StoryProps> {
    std::string icon, card, cardname, carddes;

    static void Describe(Framework::Bindings<StoryProps>& bind);
};

class PostcardAlbum : public Framework::AWindow<StoryProps> {
public:
    void Init() override;
    void Open() override;

    // The page that the next Open shows is that island's.
    void SetPageIndex(int island) { page = TabOf(island) + 1; }
    // These turn among the first three pages, and back from any other.
    void leftPage();
    void rightPage();

protected:
    // The order of the tabs. Applied to a tab, it gives the island back.
    virtual int TabOf(int island) const = 0;
    // A card of the page has been read, by opening it or by stepping to it.
    virtual void CardOpened() {}

    int Island() const { return TabOf(page - 1); }

private:
    void SetPage();
    void SetTag();
    void CardClick(int index);
    void LeftCard() { StepCard(-1); }
    void RightCard() { StepCard(1); }
    void StepCard(int step);
    void ReadCard(int number);
    void CardClose();

    std::vector<CardsData::Carddata>& cardlist() const { return CardsData::Instance().Postcards(Island()); }
    // The cards of an island that has none of its own show the island, with its name and description.
    bool HasOwnCards() const;
    std::string PictureOf(int number) const;
    std::string TextKey(int number) const;

    // Both count from 1.
    int page = 1;
    int Cardid = 1;

    Framework::Field<Engine::Node> book{this, "book"};
    Framework::Field<Engine::Node> dot{this, "dot"};
    Framework::Field<Engine::Node> content{this, "ScrollView/Viewport/Content"};
    Framework::Field<Engine::Node> BigCard{this, "bigcard"};
    Framework::Field<Engine::Button> BigCardclose{this, "bigcard/title/close"};
};

}  // namespace Game
