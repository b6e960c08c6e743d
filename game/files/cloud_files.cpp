// Least body until the cloud slots land: nothing arrives.
#include "game/files/cloud_files.h"

void cloud_poll_incoming() {}
