#include "tools/assetgen/ContentCars.h"

#include <algorithm>
#include <cstring>

#include "game/core/le_fields.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride_object.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_paint.h"

namespace {

// Groups 1-13 of a probe entry start this many images apart, so an image tells its group.
constexpr uint32_t GROUP_SPAN = 4096;
constexpr int GROUPS = 13;

uint32_t group_slot(int group) {
    if (group == 12)
        return VEHICLE_ENTRY_GROUP_IMAGE_12;
    if (group == 13)
        return VEHICLE_ENTRY_GROUP_IMAGE_13;
    return VEHICLE_ENTRY_GROUP_IMAGE_1 + 4u * uint32_t(group - 1);
}

const RideVehicleEntry& probe_entry() {
    static const RideVehicleEntry s_Entry = [] {
        RideVehicleEntry e{};
        write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS, uint16_t(VEHICLE_IMAGE_GROUP_USED | 0x3FFE));
        write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
        write_le32(e.m_Bytes + VEHICLE_ENTRY_FIRST_IMAGE, 0);
        for (int g = 1; g <= GROUPS; ++g)
            write_le32(e.m_Bytes + group_slot(g), uint32_t(g) * GROUP_SPAN);
        return e;
    }();
    return s_Entry;
}

}  // namespace

std::vector<ContentCarCode> content_car_codes(int ride_type) {
    std::vector<ContentCarCode> codes;
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr || d->m_Table == nullptr)
        return codes;
    if (vehicle_motion_data_get(0, 0).m_Count == 0)
        track_data_init_motion();
    for (size_t i = 0; i < d->m_RowCount; ++i) {
        if (d->m_Rows[i].m_Kind == TRACK_ROW_NOTHING)
            continue;
        const int type = d->m_Rows[i].m_Type;
        if (!track_data_has_piece(TRACK_SET_STANDARD, type))
            continue;
        for (int direction = 0; direction < 4; ++direction) {
            const VehicleMotionRun run = vehicle_motion_data_get(0, type * 4 + direction);
            VehicleMotionPoint p{};
            for (int k = 0; vehicle_motion_point(run, k, p); ++k)
                codes.push_back({p.m_Pitch, p.m_Bank});
        }
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

int content_car_group_of(const ContentCarCode& code) {
    Vehicle car{};
    car.m_Pitch = code.m_Pitch;
    car.m_Bank = code.m_Bank;
    const RideVehicleEntry* entries[4] = {&probe_entry(), nullptr, nullptr, nullptr};
    VehicleImagePick pick{};
    if (!vehicle_paint_pick(car, entries, 0, 0, &pick))
        return 0;
    return int(std::min<uint32_t>(pick.m_Image / GROUP_SPAN, GROUPS));
}

uint16_t content_car_groups(int ride_type) {
    uint16_t groups = 0;
    for (const ContentCarCode& c : content_car_codes(ride_type)) {
        const int g = content_car_group_of(c);
        if (g > 0)
            groups = uint16_t(groups | (1u << g));
    }
    return groups;
}
