/*
 * Switches between the pages of a small book and checks that exactly the wanted one ends up
 * visible, clickable and open. The fixture builds the pages under the manager, which must find
 * them before it is set up. The tests then change pages at awkward moments and let half a second
 * pass for the fades.
 */
#include "ui/views/view_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/input/input_feed.h"
#include "support/game_test.h"

namespace Quorvil {

namespace {

enum class Page { First, Second, Third, Unused };

/// Goes back to the page before it.
class PageView : public LabelledView<Page> {
    void OnBack() override {
        // The first page has none before it, so it stays where it is.
        if (Label != Page::First) Set(static_cast<Page>(static_cast<int>(Label) - 1));
    }
};

class Views : public GameTest {
protected:
    Views() {
        // The last page steps first, so the page that it goes back to still has its step to come in that frame.
        for (const Page page : {Page::Third, Page::Second, Page::First}) {
            // The label has to be in place before FindInChildren, since the views are looked up by
            // it.
            Scenes::Create("Page", &book.Object()).Add<PageView>().Label = page;
        }
        book.FindInChildren();
        book.Setup();
    }

    void ExpectOnly(Page shown) {
        for (const auto& [page, view] : book.GetIndex()) {
            const auto& group = view->Object().Require<CanvasGroup>();
            EXPECT_EQ(group.Alpha, page == shown ? 1 : 0) << EnumName(page);
            EXPECT_EQ(group.BlocksRaycasts, page == shown) << EnumName(page);
            EXPECT_EQ(view->Open, page == shown) << EnumName(page);
        }
    }

    // Created by its initialiser, which runs before the constructor's body, so the pages can
    // already be hung under it there.
    VIewManager<Page>& book = Scenes::Create("Book").Add<VIewManager<Page>>();
};

TEST_F(Views, TheNewestSwitchWinsHoweverSoonItFollows) {
    // Views must fade even while game time stands still, as it does in a pause.
    Time::SetScale(0);
    for (const bool force : {false, true}) {
        // From a second switch in the same frame to one that comes well after the first.
        for (const int frames : {0, 1, 5, 20}) {
            book.Set(Page::Second);
            Step(frames);
            book.Set(Page::Third, force);
            StepSeconds(0.5f);
            ExpectOnly(Page::Third);
        }
    }
}

TEST_F(Views, SwitchingToTheCurrentViewShowsIt) {
    book.Set(Page::First);
    StepSeconds(0.5f);
    ExpectOnly(Page::First);
}

TEST_F(Views, OnePressGoesBackOneView) {
    book.Set(Page::Third, true);
    Step();
    InputFeed::Tap(Key::Backspace);
    StepSeconds(0.5f);
    // If the page that comes in also took the same press, the book would fall through to the first
    // page.
    ExpectOnly(Page::Second);
}

TEST_F(Views, ALabelWithoutAViewIsRefusedAndChangesNothing) {
    book.Set(Page::Second, true);
    // The refusal has to come before anything is closed, so the second page is still whole
    // afterwards.
    EXPECT_THROW(book.Set(Page::Unused), std::out_of_range);
    StepSeconds(0.5f);
    ExpectOnly(Page::Second);
}

}  // namespace

}  // namespace Quorvil
