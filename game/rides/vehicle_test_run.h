#pragma once
// The test run's hooks in the vehicle update: a run's start and step on departure, its
// measurements each tick and its end at the station. The test-run record comes with the
// ride measurements; until then the hooks change nothing.
struct Vehicle;

void vehicle_test_run_measure(Vehicle* head);
void vehicle_test_run_step(Vehicle* head);
void vehicle_test_run_end(Vehicle* head);
