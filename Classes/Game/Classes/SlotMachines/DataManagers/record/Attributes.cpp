/*
 * Builds the JSON objects that a save sends, from the name tables in the header, so an entry added
 * to kTotals or kSegments is saved without a change here.
 */
#include "DataManagers/record/Attributes.h"

#include "engine/core/String.h"

namespace vodezeri::attribute {

Json::Value CreateJsonToSetData(const Json::Value& value, const char* type) {
    Json::Value update;
    update["Value"][type] = value;
    return update;
}

Json::Value Number(std::int64_t number) {
    // The number travels as decimal text: 250 becomes {"Value": {"N": "250"}}.
    return CreateJsonToSetData(std::to_string(number), kNumber);
}

Json::Value TextUpdate(const char* name, const Json::Value& text) {
    Json::Value update;
    update[name] = CreateJsonToSetData(text, kText);
    return update;
}

Json::Value TotalsUpdate(const PlayerTotals& totals) {
    Json::Value update;
    // The tournament ID is not among kTotals, so this update does not carry it.
    for (const auto& total : kTotals) update[total.name] = Number(totals.*total.member);
    return update;
}

Json::Value SegmentationUpdate(const Segmentation& segmentation) {
    Json::Value update;
    for (const auto& names : kSegments) {
        const Segment& segment = segmentation.*names.member;
        // %g keeps six significant digits: 0.1234567 goes out as 0.123457.
        update[names.factor] = CreateJsonToSetData(engine::Format("%g", segment.factor), kNumber);
        update[names.count] = Number(segment.count);
    }
    return update;
}

}  // namespace vodezeri::attribute
