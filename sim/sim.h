// Public interface of sim/.
#pragma once
