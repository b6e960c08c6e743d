#pragma once
// Park-wide passes over the guests run by the date and the objective: the daily count
// of days spent queuing, the quarter-month complaint warnings and the applause when the
// scenario is won.

// Every queuing guest inside the park counts one more day in the queue.
void peep_update_queue_times();
// Counts the guests' fresh complaints and warns when many share one; each warning then
// rests for four checks.
void peep_check_park_problems();
// Guests in the park let their balloons go; walking and queuing guests clap.
void peep_applaud_scenario_complete();
