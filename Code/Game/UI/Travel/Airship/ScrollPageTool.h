// Turns the map's scroll view into pages that snap, one for each island. The island in the middle rises and shows its
// texts, and its page is reported to the window with Msg_SetIsland.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/UI/UIEnums.h"

namespace Engine {
class Button;
class Grid;
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class ScrollPageTool : public Engine::Behaviour, public Engine::DragHandler {
public:
    void Load(Engine::Settings& settings) override;
    void OnBeginDrag(const Engine::PointerEvent&) override;
    void OnEndDrag(const Engine::PointerEvent&) override;

    void InitManager(int pageCount);
    // For the items of a grid, so many columns and rows to a page; `resize` fits the content to those pages.
    void InitManager(int itemCount, float columns, float rows, bool resize, int startPage);

    void Paging(int direction);
    void ChangePage(int page, bool tween);
    void SetButtonStatus(bool enable);
    int GetPageNum() const { return m_nowPage; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void RegistEvent();
    void ChangePageText(int page);
    void StartSnap();
    void Snap();
    // Of an island's picture, in the viewport's units: the same at every screen size.
    float XOf(const Engine::Node& slot) const;

    // --- From the template. Without a page text, the page buttons are left as they are.
    Engine::Handle<Engine::Button> pageLastButton, pageNextButton;
    Engine::Handle<Engine::Text> pageNumText;
    Engine::Handle<Engine::Grid> itemConnect;
    Engine::Handle<Engine::ScrollView> scrollRect;
    int m_dragNum = 1;  // tenths of a page that a drag must cover to turn it
    bool buttonPageEnable = true;
    Framework::WinEnum window_ = Framework::Win_Ship;

    int m_nowPage = 0;
    int m_pageCount = 1;
    float m_pageAreaSize = 0;  // of the scroll view's normalised range
    float scrollMoveSpeed = 0;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0;
    bool isRegistEvent = false;
    Engine::Handle<Engine::Node> content;
    float MindPos = 0;  // the centre line
};

}  // namespace Game
