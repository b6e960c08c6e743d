#pragma once
// After a load: every vehicle's fields that index tables or the pool are within them.

// Logs each fault; false when any was found (the loader then refuses the file).
bool vehicles_validate_after_load();
