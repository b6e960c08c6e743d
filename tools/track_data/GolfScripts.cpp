#include "tools/track_data/GolfScripts.h"

#include <cstddef>

namespace {

// What a piece does for golf: the tee (station front) holds the strokes, the rest of the
// course is walked and rolled along.
enum : uint8_t {
    GOLF_NONE,
    GOLF_WALK,  // straight pieces: both on their lanes
    GOLF_TURN,  // turns: both on the centre line
    GOLF_TEE,
};

uint8_t golf_piece(int type) {
    if (type == 1)
        return GOLF_TEE;
    if (type == 0 || (type >= 2 && type <= 15) || (type >= 201 && type <= 203))
        return GOLF_WALK;
    if (type == 42 || type == 43 || type == 50 || type == 51 || type == 204 || type == 205)
        return GOLF_TURN;
    return GOLF_NONE;
}

// The holes end in a putt.
bool golf_hole(int type) { return type >= 201 && type <= 205; }

// Lane offsets across the piece: players right of the centre, balls left, further out for
// the later paths.
int lane(int kind) {
    const int path = (kind - GOLF_KIND_FIRST) / 2;
    const bool player = ((kind - GOLF_KIND_FIRST) & 1) != 0;
    return player ? 5 + 2 * path : -(3 + 2 * path);
}

VehicleMotionPoint instruction(int code, int argument = 0) {
    return {GOLF_INSTRUCTION_X, int16_t(code), int16_t(argument), 0, 0, 0};
}

// Instructions: 1 wait, 2 and 3 hand-over bits, 4 choose an animation, 5 play it, 6 let
// the ball's point go, 7 (any other) the player's path choice, the ball's hold.
constexpr int WAIT = 1;
constexpr int HAND_OVER = 2;
constexpr int ANIMATION = 4;
constexpr int PLAY = 5;
constexpr int RELEASE = 6;
constexpr int CHOOSE = 7;
constexpr int TEE_STAND = 10;    // points walked onto the tee before the stroke
constexpr int TEE_RELEASE = 30;  // the ball lets its point go near the tee's end
constexpr int SWING_ANIMATION = 2;
constexpr int SWING_WAIT = 3;
constexpr int PUTT_ANIMATION = 3;
constexpr int PUTT_BEFORE_END = 10;  // points before the hole's end the putt is played
constexpr int BALL_HIDDEN = 0;       // a ball's animation: drawn only while it is 1
constexpr int BALL_SHOWN = 1;

}  // namespace

std::vector<VehicleMotionPoint> golf_script(int kind, int type, const std::vector<VehicleMotionPoint>& run) {
    std::vector<VehicleMotionPoint> out;
    const uint8_t piece = golf_piece(type);
    if (piece == GOLF_NONE || run.empty() || kind < GOLF_KIND_FIRST || kind > GOLF_KIND_LAST)
        return out;
    const int offset = piece == GOLF_TURN ? 0 : lane(kind);
    const bool player = ((kind - GOLF_KIND_FIRST) & 1) != 0;
    // On a hole the ball first waits for the hole to be free and holds it; the player putts
    // near its end and hands over; the ball rolls in and lets the hole go.
    const size_t putt = run.size() > PUTT_BEFORE_END ? run.size() - PUTT_BEFORE_END : 0;
    // The ball shows (animation 1) from the tee's stroke and from each hole's start until it
    // drops into the cup.
    if (golf_hole(type) && !player) {
        out.push_back(instruction(ANIMATION, BALL_SHOWN));
        out.push_back(instruction(CHOOSE));
    }
    for (size_t i = 0; i < run.size(); i++) {
        if (golf_hole(type) && i == putt) {
            if (player) {
                out.push_back(instruction(ANIMATION, PUTT_ANIMATION));
                out.push_back(instruction(PLAY));
            }
            out.push_back(instruction(HAND_OVER));
        }
        if (golf_hole(type) && !player && i + 1 == run.size()) {
            out.push_back(instruction(RELEASE));
            out.push_back(instruction(ANIMATION, BALL_HIDDEN));
        }
        if (piece == GOLF_TEE && int(i) == TEE_STAND) {
            if (player) {
                out.push_back(instruction(WAIT, SWING_WAIT));
                out.push_back(instruction(ANIMATION, SWING_ANIMATION));
                out.push_back(instruction(PLAY));
                out.push_back(instruction(HAND_OVER));
            } else {
                out.push_back(instruction(ANIMATION, BALL_SHOWN));
                out.push_back(instruction(HAND_OVER));
                out.push_back(instruction(CHOOSE));
            }
        }
        // Kind 9 is also the players' kind as the trains are built: they choose their path
        // before leaving the tee. A ball of kind 9 reads the choice as a hold, which it
        // takes at the next ordinary point, so the choice comes a point before the release:
        // the ball leaves the tee holding nothing.
        if (piece == GOLF_TEE && kind == GOLF_KIND_FIRST && int(i) + 1 == TEE_RELEASE)
            out.push_back(instruction(CHOOSE));
        if (piece == GOLF_TEE && int(i) == TEE_RELEASE)
            out.push_back(instruction(player ? CHOOSE : RELEASE));
        VehicleMotionPoint p = run[i];
        p.m_Y = int16_t(p.m_Y + offset);
        out.push_back(p);
    }
    return out;
}

std::vector<std::vector<uint8_t>> golf_animations() {
    // Lengths of the nine: walking, standing, the swing, the putt, the look, the cheer, the
    // hop, the swing and the look of the guests who play them differently.
    static const uint8_t LENGTHS[VEHICLE_MOTION_ANIMATION_COUNT] = {8, 6, 20, 14, 10, 24, 16, 22, 12};
    std::vector<std::vector<uint8_t>> out;
    for (uint8_t length : LENGTHS) {
        std::vector<uint8_t> frames;
        for (uint8_t f = 0; f < length; f++)
            frames.push_back(f);
        out.push_back(frames);
    }
    return out;
}
