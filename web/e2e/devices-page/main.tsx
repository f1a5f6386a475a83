import { mountTestApp } from "../test-app/mountTestApp";
import { DEVICE_PAGE_ROUTES } from "./DevicePages";

mountTestApp(DEVICE_PAGE_ROUTES);
