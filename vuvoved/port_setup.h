// Telling the system which port each device is connected to.
#pragma once

namespace zelto::vuvoved {

// By the number of its Dispositivo; with 0 the user chooses the devices.
void ConfiguraPorte(int dispositivo);

} // namespace zelto::vuvoved
