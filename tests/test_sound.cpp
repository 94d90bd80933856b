// The sound effects on the headless sound device: copies and overlap, the
// single-copy rule, loops, lost buffers, silence without a device, and the
// start-up failure of a missing or damaged WAVE resource.
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include "../app/app.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_aud.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "sound_fixture.h"
#include "support.h"

namespace {

// Drives the sound module against the headless device, whose event log and virtual clock stand in
// for hearing anything. Tests built on this fixture start with the samples in place, the module
// open and an empty log, then request sounds, advance time with test_run and compare the logged
// events, their buffers and their times. The SoundDevice tests further down open and close the
// module themselves, because they examine the creation of buffers, running without a device, or a
// failed open. Resources have to be set before sound_open, which reads them.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_put_sounds();
        ASSERT_TRUE(sound_open());
        // Opening logs a "create" for each buffer, so the log is emptied here to let tests count
        // only what they cause.
        hl_clear_sound_log();
    }
    void TearDown() override { sound_close(); }
};

// Asks the device buffer itself rather than the log. The module must be open with a device, and
// copy must be below the sound's number of copies.
bool playing(int id, int copy = 0)
{
    return (aud_buffer_status(sound_objects[id].buffers[copy]) & AUD_STATUS_PLAYING) != 0;
}

TEST_F(SoundTest, SelectOverlapsTwiceAndTheThirdCutsTheOldest)
{
    sound_play(SOUND_SELECT);
    test_run(20);
    sound_play(SOUND_SELECT);
    test_run(20);
    sound_play(SOUND_SELECT);
    std::vector<HlSoundEvent> plays = test_sound_events(SOUND_SELECT, "play");
    std::vector<HlSoundEvent> stops = test_sound_events(SOUND_SELECT, "stop");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NE(plays[0].buffer, plays[1].buffer);
    EXPECT_EQ(plays[2].buffer, plays[0].buffer); // the oldest, restarted
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].buffer, plays[0].buffer);
    // The clock stood at 0 for the first request and moved 20 ms twice, so the third request, and
    // the cut it forces, fall at 40.
    EXPECT_EQ(stops[0].time, 40u);
    EXPECT_TRUE(playing(SOUND_SELECT, 0));
    EXPECT_TRUE(playing(SOUND_SELECT, 1));
}

TEST_F(SoundTest, SingleCopySoundIsNeverRestartedWhilePlaying)
{
    sound_play(SOUND_TICK); // 80 ms
    test_run(40);
    sound_play(SOUND_TICK);
    EXPECT_EQ(test_sound_events(SOUND_TICK, "play").size(), 1u);
    EXPECT_TRUE(test_sound_events(SOUND_TICK, "stop").empty());
    // 40 + 60 = 100 ms, past the 80 ms the first play lasts, so this request is accepted and
    // logged at 100.
    test_run(60);
    sound_play(SOUND_TICK); // finished by now
    std::vector<HlSoundEvent> plays = test_sound_events(SOUND_TICK, "play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].time, 100u);
}

TEST_F(SoundTest, LoopPlaysUntilStopped)
{
    sound_loop(SOUND_MENU_MUSIC); // 5 s of samples
    // Twelve times the sample's length, so a sound that played only once would have ended long
    // before.
    test_run(60000);
    EXPECT_TRUE(playing(SOUND_MENU_MUSIC));
    sound_loop(SOUND_MENU_MUSIC); // already playing: dropped
    EXPECT_EQ(test_sound_events(SOUND_MENU_MUSIC, "loop").size(), 1u);
    sound_stop(SOUND_MENU_MUSIC);
    EXPECT_FALSE(playing(SOUND_MENU_MUSIC));
    EXPECT_EQ(test_sound_events(SOUND_MENU_MUSIC, "stop").size(), 1u);
    // Stopping what does not play only rewinds it.
    sound_stop(SOUND_MENU_MUSIC);
    EXPECT_EQ(test_sound_events(SOUND_MENU_MUSIC, "stop").size(), 1u);
    sound_loop(SOUND_MENU_MUSIC);
    EXPECT_EQ(test_sound_events(SOUND_MENU_MUSIC, "loop").size(), 2u);
}

// Both sounds here have several copies, and a loop request for such a sound is dropped without
// touching the device.
TEST_F(SoundTest, LoopIsOnlyForSingleCopySounds)
{
    sound_loop(SOUND_SELECT);
    sound_loop(SOUND_CLICK);
    EXPECT_TRUE(hl_sound_log().empty());
}

TEST_F(SoundTest, StopCutsEveryCopy)
{
    // The clock does not move between the three requests, so each takes a copy of its own and all
    // three are still playing at the stop.
    sound_play(SOUND_CLICK);
    sound_play(SOUND_CLICK);
    sound_play(SOUND_CLICK);
    sound_stop(SOUND_CLICK);
    EXPECT_EQ(test_sound_events(SOUND_CLICK, "stop").size(), 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(playing(SOUND_CLICK, c));
}

TEST_F(SoundTest, IdsOutsideTheTableAreIgnored)
{
    // Valid ids run from 0 to 18. The list takes the neighbours on both sides and the extremes of
    // int.
    for (int id : {-1, 19, 20, INT_MIN, INT_MAX}) {
        sound_play(id);
        sound_loop(id);
        sound_stop(id);
    }
    EXPECT_TRUE(hl_sound_log().empty());
}

TEST_F(SoundTest, LostBufferIsRestoredAndRefilled)
{
    // Spoil the samples, then lose the memory: the next request must bring
    // back the resource's bytes before it plays.
    AudBuffer *b = sound_objects[SOUND_OWL].buffers[0];
    void *p1, *p2;
    uint32_t n1, n2;
    ASSERT_TRUE(aud_buffer_lock(b, 0, sound_objects[SOUND_OWL].size, &p1, &n1, &p2, &n2));
    // Zeroes differ from the sound's fill byte, so the checks below can pass only if the samples
    // were written again.
    std::memset(p1, 0, n1);
    aud_buffer_unlock(b);
    hl_sound_lose_buffers();

    sound_play(SOUND_OWL);
    ASSERT_EQ(test_sound_events(SOUND_OWL, "play").size(), 1u);
    ASSERT_TRUE(aud_buffer_lock(b, 0, sound_objects[SOUND_OWL].size, &p1, &n1, &p2, &n2));
    const uint8_t *bytes = static_cast<const uint8_t *>(p1);
    // The first and last bytes are both compared, so a refill that stops short shows up.
    EXPECT_EQ(bytes[0], test_sound_fill(SOUND_OWL));
    EXPECT_EQ(bytes[n1 - 1], test_sound_fill(SOUND_OWL));
    aud_buffer_unlock(b);
}

TEST_F(SoundTest, DynastyLoopStoppedFromTheRevealTicker)
{
    // The reveal's ticker stops the looped title music itself.
    sound_loop(SOUND_DYNASTY);
    static int ticker;
    ticker = win_ticker_start(
        30, 2,
        [](uintptr_t) {
            sound_stop(SOUND_DYNASTY);
            win_ticker_stop(ticker);
        },
        0);
    ASSERT_NE(ticker, 0);
    test_run(3000);
    EXPECT_FALSE(playing(SOUND_DYNASTY));
    std::vector<HlSoundEvent> stops = test_sound_events(SOUND_DYNASTY, "stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].time, 30u);
}

// Counts one kind of event across all sounds, where test_sound_events looks at a single id.
size_t log_count(const char *what)
{
    size_t n = 0;
    for (const HlSoundEvent &e : hl_sound_log())
        n += e.what == what;
    return n;
}

TEST(SoundDevice, EverySoundGetsItsCopiesAndCloseReleasesThem)
{
    test_reset();
    test_put_sounds();
    ASSERT_TRUE(sound_open());
    size_t copies = 0;
    for (int id = 0; id < SOUND_IDS; ++id) {
        EXPECT_EQ(int(test_sound_events(id, "create").size()), sound_copies[id]) << "sound " << id;
        EXPECT_EQ(sound_objects[id].size, test_sound_bytes(id));
        copies += size_t(sound_copies[id]);
    }
    sound_close();
    EXPECT_EQ(log_count("create"), copies);
    EXPECT_EQ(log_count("release"), copies);
    sound_play(SOUND_PAIR); // after close: nothing
    // One create and one release per copy make up the whole log, so the play after closing added
    // nothing.
    EXPECT_EQ(hl_sound_log().size(), 2 * copies);
}

TEST(SoundDevice, WithoutADeviceEverythingIsSilent)
{
    test_reset();
    test_put_sounds();
    hl_set_sound_device(false);
    // A missing device is not a failure: the open succeeds, no message box appears, and later
    // requests do nothing.
    EXPECT_TRUE(sound_open());
    EXPECT_FALSE(sound_device);
    for (int id = 0; id < SOUND_IDS; ++id) {
        sound_play(id);
        sound_loop(id);
        sound_stop(id);
    }
    sound_close();
    EXPECT_TRUE(hl_sound_log().empty());
    EXPECT_TRUE(hl_message_boxes().empty());
}

// A missing or damaged WAVE resource is a start-up failure, and whatever
// was made before it is released again.
TEST(SoundDevice, BadWaveResourceFailsTheOpen)
{
    struct Case {
        const char *name;
        int id;
        std::vector<uint8_t> image; // empty: the resource is missing
    };
    std::vector<uint8_t> cut = wave_image(11025, 8, 500);
    // The headers still state the full length, so the data chunk now claims 100 bytes more than
    // the image holds.
    cut.resize(cut.size() - 100);
    const Case cases[] = {
        {"missing first", SOUND_SELECT, {}},
        {"missing last", SOUND_MENU_MUSIC, {}},
        {"cut off", SOUND_OWL, cut},
        {"not RIFF", SOUND_PAIR, {'J', 'U', 'N', 'K', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no data chunk", SOUND_TICK, wave_riff({{"fmt ", wave_fmt_body(11025, 8)}})},
        {"empty data", SOUND_LOGO, wave_image(8000, 8, 0)},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh log and a full set of good samples, so only one resource
        // is bad at a time.
        test_reset();
        test_put_sounds();
        if (c.image.empty())
            hl_hide_resource("WAVE", sound_resources[c.id]);
        else
            hl_set_resource("WAVE", sound_resources[c.id], c.image.data(), uint32_t(c.image.size()));
        EXPECT_FALSE(sound_open()) << c.name;
        sound_close();
        // The counts are compared with each other, not with a fixed number, because how many
        // buffers exist at the failure depends on which sound is bad.
        EXPECT_EQ(log_count("release"), log_count("create")) << c.name;
    }
}

// Takes the same failure through app_startup, where it must end the start-up, show exactly one
// message box and leave no sound device behind.
TEST(SoundDevice, StartUpWithoutSamplesShowsTheSoundMessage)
{
    test_reset();
    hl_hide_resource("WAVE", sound_resources[SOUND_SELECT]);
    EXPECT_FALSE(app_startup());
    ASSERT_EQ(hl_message_boxes().size(), 1u);
    EXPECT_EQ(hl_message_boxes()[0].text, "Sound resources initialisation failed! Error #000.");
    EXPECT_FALSE(sound_device);
}

} // namespace
