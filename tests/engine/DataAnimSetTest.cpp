/*
 * Checks how the two kinds of animation set are built from XML in memory, from files and by direct
 * calls, and how the engine places them in its data slots. Most tests load a small set, then
 * compare its fields and the lines caught by a LogCapture, because many input problems show only
 * in the log while the load still succeeds. A capture is opened or cleared just before the calls
 * it judges, so earlier lines can't affect the result. Several tests reuse one set across failing
 * and succeeding loads to show that no old content remains.
 */
#include "engine/DataAnimSet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/DataObjectAnimSet.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFixtures.h"
#include "tests/support/ResourceTestEngine.h"
#include "tests/support/TempDir.h"

namespace {

bool load(DataAnimSet& set, const std::string& text) { return set.LoadFromMemory(text.data(), text.size()); }

bool load(DataObjectAnimSet& set, const std::string& text) { return set.LoadFromMemory(text.data(), text.size()); }

// Types count from 1 and trigger regions from 0, so swapped fields would show: the first event has
// type 1 and region 0. AllowMultipleTrigger is 0 because its default is 1, which proves that the
// attribute was read.
std::string events(int count) {
    std::string out;
    for (int j = 0; j < count; ++j)
        out += "<HXAnimEventDefinition Type=\"" + std::to_string(j + 1) + "\" TriggerRegion=\"" + std::to_string(j) +
               "\" AllowMultipleTrigger=\"0\"/>";
    return out;
}

}  // namespace

TEST(DataAnimSetLoad, DefinitionsAndTheirFields) {
    // The two names lie on either side of the length limit: 32 characters are kept, 33 are
    // refused.
    std::string name32(32, 'n');
    std::string name33(33, 'm');
    std::string text = anim_set({
        "<HXAnimDefinition Name=\"walk\" StartRegion=\"4\" EndRegion=\"7\" FrameDuration=\"0.3\" TotalDuration=\"2.0\" "
        "PlaybackType=\"PingPong\" LoopCount=\"-1\" ResetOnFinish=\"1\"/>",
        "<HXAnimDefinition Name=\"" + name32 +
            "\" StartRegion=\"0\" EndRegion=\"2\" FrameDuration=\"0.25\" "
            "PlaybackType=\"Reverse\">" +
            events(9) + "</HXAnimDefinition>",
        "<HXAnimDefinition Name=\"" + name33 + "\" StartRegion=\"1\" EndRegion=\"1\" PlaybackType=\"Backwards\"/>",
        "<HXAnimDefinition Name=\"nostart\" EndRegion=\"3\"/>",
    });
    DataAnimSet set;
    LogCapture log;
    // Three of the four definitions carry a problem, yet the load succeeds and all four are
    // counted.
    ASSERT_TRUE(load(set, text));
    EXPECT_EQ(set.GetLoadState(), static_cast<uint32_t>(DATA_STATE_READY));
    ASSERT_EQ(set.GetAnimCount(), 4);

    const HXAnimDefinition* walk = set.GetAnim("walk", true);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->m_StartRegion, 4);
    EXPECT_EQ(walk->m_EndRegion, 7);
    // Regions 4 to 7 inclusive are four frames, and 2.0 / 4 gives 0.5 in place of the stated 0.3.
    EXPECT_FLOAT_EQ(walk->m_FrameDuration, 0.5f);  // TotalDuration wins over FrameDuration
    EXPECT_EQ(walk->m_PlaybackType, ANIM_PLAYBACK_PINGPONG);
    EXPECT_EQ(walk->m_LoopCount, -1);
    EXPECT_EQ(walk->m_ResetOnFinish, 1);
    // This definition has no event elements, so its event slots keep their initial values.
    EXPECT_EQ(walk->m_Events[0].m_TriggerRegion, -1);  // defaults
    EXPECT_EQ(walk->m_Events[0].m_AllowMultipleTrigger, 1);

    const HXAnimDefinition* longest = set.GetAnim(name32.c_str(), true);
    ASSERT_NE(longest, nullptr);
    EXPECT_FLOAT_EQ(longest->m_FrameDuration, 0.25f);
    EXPECT_EQ(longest->m_PlaybackType, ANIM_PLAYBACK_REVERSE);
    // Nine events were supplied, more than the definition holds; those that fit are stored in
    // order and the rest dropped.
    for (int j = 0; j < HXAnimDefinition::EVENT_COUNT; ++j) {
        EXPECT_EQ(longest->m_Events[j].m_Type, j + 1);
        EXPECT_EQ(longest->m_Events[j].m_TriggerRegion, j);
        EXPECT_EQ(longest->m_Events[j].m_AllowMultipleTrigger, 0);
    }
    // The number in the log is the definition's index from zero, so Anim 1 is the second one.
    EXPECT_EQ(log.Count("DataAnimSet: Anim 1 has too many events!"), 1);

    // Fetched by index because its name was refused.
    const HXAnimDefinition* third = set.GetAnimAt(2);
    ASSERT_NE(third, nullptr);
    // A name that is too long is dropped whole, not cut to 32 characters.
    EXPECT_STREQ(third->m_Name, "");
    // An unknown playback type falls back to normal, and a missing FrameDuration to 0.1.
    EXPECT_EQ(third->m_PlaybackType, ANIM_PLAYBACK_NORMAL);
    EXPECT_FLOAT_EQ(third->m_FrameDuration, 0.1f);
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 2 has a name which is too long (" + name33 + ")"));
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 2 has invalid PlaybackType"));
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 3 is missing critical data StartRegion"));
    // Every definition gives an EndRegion, so only the missing StartRegion may be reported.
    EXPECT_FALSE(log.Contains("EndRegion"));
    // The definition without a StartRegion stays in the set and can be found by name, with 0 as
    // its start.
    EXPECT_EQ(set.GetAnim("nostart", false)->m_StartRegion, 0);
    // Valid indices are 0 to 3, so these two are the nearest ones outside.
    EXPECT_EQ(set.GetAnimAt(4), nullptr);
    EXPECT_EQ(set.GetAnimAt(-1), nullptr);

    // Cleared so that the check for an empty log covers only the quiet lookup. The second argument
    // decides whether a missing name is logged.
    log.Clear();
    EXPECT_EQ(set.GetAnim("run", false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(set.GetAnim("run", true), nullptr);
    EXPECT_TRUE(log.Contains("DataAnimSet::GetAnim missing Anim name: run"));
    EXPECT_EQ(set.GetAnim(nullptr, false), nullptr);
}

TEST(DataAnimSetLoad, EmptyAndUnreadableSets) {
    TempDir dir;
    DataAnimSet set;
    {
        LogCapture log;
        // A well-formed root with no definitions counts as a failed load and leaves the set idle.
        EXPECT_FALSE(load(set, "<DataAnimSet/>"));
        EXPECT_TRUE(log.Contains("DataAnimSet: no HXAnimDefinition found in XML file"));
        EXPECT_TRUE(log.Contains("DataAnimSet: No Anims loaded from XML File!"));
        EXPECT_EQ(set.GetLoadState(), static_cast<uint32_t>(DATA_STATE_IDLE));
    }
    {
        // Gives the set one animation, so the failed load after it has something to clear. The
        // capture opens afterwards and sees only that failed load.
        ASSERT_TRUE(load(set, anim_set({"<HXAnimDefinition StartRegion=\"0\" EndRegion=\"0\"/>"})));
        LogCapture log;
        EXPECT_FALSE(set.Load(dir.File("absent.xml").c_str()));  // silent, and the set is emptied
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(set.GetAnimCount(), 0);
        EXPECT_EQ(set.GetLoadState(), static_cast<uint32_t>(DATA_STATE_IDLE));
    }
    // The same set loads again after a failure.
    ASSERT_TRUE(dir.Write("anims.xml", anim_set({"<HXAnimDefinition Name=\"a\" StartRegion=\"1\" EndRegion=\"2\"/>"})));
    EXPECT_TRUE(set.Load(dir.File("anims.xml").c_str()));
    EXPECT_NE(set.GetAnim("a", true), nullptr);
}

TEST(DataObjectAnimSetLoad, LayersStatesAndCarryOver) {
    // The layer elements carry the indices 1, none, 0, 3 and 2, so the text covers a missing
    // index, layers out of order and one element too many.
    std::string text =
        "<DataObjectAnimSet>"
        "<HXObjectAnim name=\"pop\" loopCount=\"2\" playbackType=\"Normal\">"
        "  <layer index=\"1\">"
        "    <state tweenTime=\"0.5\" tweenType=\"EaseIn\"><position>10,20</position><color>1,0.5,0.25,1</color>"
        "      <position>99,99</position></state>"
        "    <state tweenTime=\"1.5\" tweenType=\"Bouncy\"><scale>2,3</scale></state>"
        "  </layer>"
        "  <layer><state tweenType=\"EaseInOut\"><rotation>1.25</rotation><alpha>0.5</alpha></state></layer>"
        "  <layer index=\"0\"><state tweenType=\"EaseOut\"><position>7</position><scale></scale></state></layer>"
        "  <layer index=\"3\"><state/></layer>"
        "  <layer index=\"2\"><state/></layer>"
        "</HXObjectAnim>"
        "<HXObjectAnim name=\"second\"/>"
        "<HXObjectAnim loopCount=\"-1\"><layer><state/></layer></HXObjectAnim>"
        "</DataObjectAnimSet>";
    DataObjectAnimSet set;
    LogCapture log;
    ASSERT_TRUE(load(set, text));
    EXPECT_EQ(set.GetKind(), static_cast<uint32_t>(DATA_KIND_OBJECT_ANIMSET));
    // Unlike DataAnimSet, which becomes ready, this set stays idle after a successful load, so the
    // return value is what tells success.
    EXPECT_EQ(set.GetLoadState(), static_cast<uint32_t>(DATA_STATE_IDLE));
    ASSERT_EQ(set.GetAnimCount(), 3);
    const HXObjectAnim* pop = set.FindAnim("pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetLoopCount(), 2);

    // Layer 1: two states (the unnamed layer element reused index 1), then a third.
    ASSERT_EQ(pop->GetStateCount(1), 3);
    const HXObjectAnimState* s0 = pop->GetState(1, 0);
    ASSERT_NE(s0, nullptr);
    EXPECT_FLOAT_EQ(s0->m_TweenTime, 0.5f);
    EXPECT_EQ(s0->m_TweenType, TWEEN_EASE_IN);
    // The mask records which fields have been set: this state gives only position and color.
    EXPECT_EQ(s0->m_SetMask, static_cast<uint32_t>(ANIM_SET_POSITION | ANIM_SET_COLOR));
    EXPECT_FLOAT_EQ(s0->m_Position[0], 10.0f);  // only the first position element is read
    EXPECT_FLOAT_EQ(s0->m_Position[1], 20.0f);
    EXPECT_FLOAT_EQ(s0->m_Color[2], 0.25f);
    // Scale was not given and its bit is clear, so it holds the default of 1.
    EXPECT_FLOAT_EQ(s0->m_Scale[0], 1.0f);

    const HXObjectAnimState* s1 = pop->GetState(1, 1);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->m_TweenType, TWEEN_LINEAR);  // unknown names are linear
    EXPECT_FLOAT_EQ(s1->m_TweenTime, 1.5f);
    // The state itself gives only a scale; the position and color bits come from the state before
    // it, along with their values.
    EXPECT_EQ(s1->m_SetMask, static_cast<uint32_t>(ANIM_SET_POSITION | ANIM_SET_COLOR | ANIM_SET_SCALE));
    EXPECT_FLOAT_EQ(s1->m_Position[0], 10.0f);  // carried over
    EXPECT_FLOAT_EQ(s1->m_Scale[1], 3.0f);

    const HXObjectAnimState* s2 = pop->GetState(1, 2);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->m_TweenType, TWEEN_EASE_IN_OUT);
    // The tween time is not carried over: this state names none and gets 0, not the 1.5 of the
    // state before.
    EXPECT_FLOAT_EQ(s2->m_TweenTime, 0.0f);
    EXPECT_FLOAT_EQ(s2->m_Rotation, 1.25f);
    EXPECT_FLOAT_EQ(s2->m_Alpha, 0.5f);

    // Layer 0: a position with one part and an empty scale are ignored.
    ASSERT_EQ(pop->GetStateCount(0), 1);
    // Also shows that carrying over stays within a layer, since layer 1 was read earlier and had a
    // position set.
    EXPECT_EQ(pop->GetState(0, 0)->m_SetMask, 0u);
    EXPECT_EQ(pop->GetState(0, 0)->m_TweenType, TWEEN_EASE_OUT);
    EXPECT_TRUE(pop->HasLayer(3));
    // The fifth layer element is ignored.
    EXPECT_FALSE(pop->HasLayer(2));
    // Only layers 0, 1 and 3 existed when index 2 came up, so the limit counts layer elements and
    // not distinct layers.
    EXPECT_EQ(pop->GetStateCount(2), 0);
    // The unknown tween type, the incomplete position and the extra layer all pass without a log
    // line.
    EXPECT_TRUE(log.Lines().empty());

    // An animation without a name attribute is found under the empty name, while a null name finds
    // nothing.
    const HXObjectAnim* unnamed = set.FindAnim("");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetLoopCount(), -1);
    EXPECT_EQ(set.FindAnim("missing"), nullptr);
    EXPECT_EQ(set.FindAnim(nullptr), nullptr);
    EXPECT_EQ(set.FindAnim("second")->GetStateCount(0), 0);
}

TEST(DataObjectAnimSetLoad, StateLookupsOutsideTheLayers) {
    DataObjectAnimSet set;
    set.AddAnim("a", 0);
    set.SetPosition(1, 2);  // no state yet: nothing
    // The building calls name no animation or layer: the state goes to the animation just added,
    // on layer 0.
    set.AddState(TWEEN_LINEAR, 1.0f);
    set.SetPosition(3, 4);
    HXObjectAnim* anim = set.FindAnim("a");
    ASSERT_NE(anim, nullptr);
    struct Case {
        int layer, index;
        bool found;
        const char* line;
    };
    // Layers 0 to 3 are valid. Layer 1 exists but is empty, so its message names the state index,
    // while layers 4 and -1 are refused by layer before the index matters.
    const Case cases[] = {
        {0, 0, true, ""},
        {0, 1, false, "HXObjectAnim: No animation state exists for index 1 !"},
        {0, -1, false, "HXObjectAnim: No animation state exists for index -1 !"},
        {1, 0, false, "HXObjectAnim: No animation state exists for index 0 !"},
        {4, 0, false, "HXObjectAnim: No animation layer 4 !"},
        {-1, 0, false, "HXObjectAnim: No animation layer -1 !"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's message from satisfying the next.
        LogCapture log;
        EXPECT_EQ(anim->GetState(c.layer, c.index) != nullptr, c.found) << c.layer << " " << c.index;
        if (c.line[0] != '\0') {
            EXPECT_TRUE(log.Contains(c.line)) << c.layer << " " << c.index;
        }
    }
    EXPECT_FALSE(anim->HasLayer(-1));
    EXPECT_FALSE(anim->HasLayer(4));
    EXPECT_EQ(anim->GetStateCount(-3), 0);
    // The value comes from the second SetPosition call, as the first had no state to write to.
    EXPECT_FLOAT_EQ(anim->GetState(0, 0)->m_Position[0], 3.0f);
    LogCapture log;
    set.SetCurrentLayer(4);
    EXPECT_TRUE(log.Contains("HXObjectAnim: Can't set to layer 4 !"));
    // A refused layer leaves the current one unchanged.
    EXPECT_EQ(anim->GetCurrentLayer(), 0u);
}

TEST(DataObjectAnimSetLoad, UnreadableFilesAreReportedWithTheirPosition) {
    TempDir dir;
    // The layer tag on the third line is never closed before the next tag opens, which is the line
    // the log has to name.
    ASSERT_TRUE(dir.Write("bad.xml", "<DataObjectAnimSet>\n<HXObjectAnim name=\"a\">\n<layer index=\"0\" <state/>\n"));
    DataObjectAnimSet set;
    LogCapture log;
    EXPECT_FALSE(set.Load(dir.File("bad.xml").c_str()));
    ASSERT_TRUE(log.Contains("DataObjectAnimSet: Cant't load file! "));
    EXPECT_TRUE(log.Contains("Line 3 and column"));
    EXPECT_EQ(set.GetAnimCount(), 0);
    log.Clear();
    EXPECT_FALSE(set.Load(dir.File("absent.xml").c_str()));
    // A missing file is logged with position 0, whereas DataAnimSet stays silent about one.
    EXPECT_TRUE(log.Contains("DataObjectAnimSet: Cant't load file! Failed to open file Line 0 and column 0."));
    // Uses CRLF line ends, and loads into the set that has just failed twice.
    ASSERT_TRUE(dir.Write("good.xml", "<DataObjectAnimSet>\r\n<HXObjectAnim name=\"a\"/>\r\n</DataObjectAnimSet>\r\n"));
    EXPECT_TRUE(set.Load(dir.File("good.xml").c_str()));
    EXPECT_NE(set.FindAnim("a"), nullptr);
}

TEST(DataAnimSetMalformed, EveryFixtureIsRefusedWithItsLine) {
    for (const MalformedFixture& f : malformed_fixtures()) {
        LogCapture log;
        if (f.m_Kind == MalformedKind::AnimSet) {
            DataAnimSet set;
            // The load result is not checked here; the log line and the bound on the names decide
            // the test.
            set.LoadFromMemory(f.m_Bytes.data(), f.m_Bytes.size());
            // Whatever a damaged input leaves in the set must still have names within 32
            // characters.
            for (int i = 0; i < set.GetAnimCount(); ++i)
                EXPECT_LE(strlen(set.GetAnimAt(i)->m_Name), 32u) << f.m_Name;
        } else if (f.m_Kind == MalformedKind::ObjectAnimSet) {
            DataObjectAnimSet set;
            set.LoadFromMemory(f.m_Bytes.data(), f.m_Bytes.size());
        } else {
            // Fixtures for other kinds of data load nothing here, so they must skip the log check
            // below.
            continue;
        }
        // A fixture without an expected line must leave the log empty.
        if (f.m_LogLine[0] != '\0') {
            EXPECT_TRUE(log.Contains(f.m_LogLine)) << f.m_Name;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << f.m_Name;
        }
    }
}

TEST(DataAnimSetEngine, EmptySetsInFreeSlots) {
    ResourceTestEngine engine;
    DataAnimSet* anims = engine->CreateAnimSet();
    ASSERT_NE(anims, nullptr);
    EXPECT_EQ(anims->GetAnimCount(), 0);
    // In a new engine the first set takes slot 0 and the next takes slot 1.
    EXPECT_EQ(engine->GetDataSlot(0), anims);
    DataObjectAnimSet* objects = engine->CreateObjectAnimSet();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(engine->GetDataSlot(1), objects);
    // Fill the table: both give null.
    while (engine->FindFreeDataSlot() >= 0)
        ASSERT_TRUE(engine->StoreData(new DataBase()));
    // Opened once the table is full, so the message can only come from the three calls below.
    LogCapture log;
    EXPECT_EQ(engine->CreateAnimSet(), nullptr);
    EXPECT_EQ(engine->CreateObjectAnimSet(), nullptr);
    // The text table needs a data slot too, so it is refused in the same way.
    EXPECT_EQ(engine->LoadMLT("HudText", 2), nullptr);
    EXPECT_TRUE(log.Contains("No Free Data Slots left!"));
    engine->ReleaseAllData();
    // Releasing the data empties the slots again, so the earlier pointers are not used after this.
    EXPECT_EQ(engine->GetDataSlot(0), nullptr);
}
