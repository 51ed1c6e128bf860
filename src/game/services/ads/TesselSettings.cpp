/*
 * Returns the settings by value from the shipped record, keeping no copy here.
 */
#include "game/services/ads/TesselSettings.h"

#include "game/services/remote/RecordSources.h"

namespace ragtag {

TesselSettings TesselSettings::LoadInstance() { return ReadShippedRecord<TesselSettings>("TesselSettings"); }

}  // namespace ragtag
