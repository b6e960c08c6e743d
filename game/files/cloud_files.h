#pragma once
// Park files arriving from the cloud copy.

// Once per frame: takes in the files the cloud thread flagged as received and counts
// down to the next upload of the records. Nothing arrives yet.
void cloud_poll_incoming();
