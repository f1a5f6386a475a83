import { intervalToDuration } from "date-fns";
import { Ban, CircleCheck, Clock, Hourglass, type LucideIcon } from "lucide-react";
import type { Patient, Surgery } from "../../api/fragments/patients";
import { PatientStatusEnum } from "../../api/enums";
import { t } from "../../app/i18n/t";

export interface CurrentStatusInfo {
  statusLabel: string;
  statusColor: string;
  statusIcon?: LucideIcon;
}

const ICON_BY_CODE: Partial<Record<string, LucideIcon | undefined>> = {
  [PatientStatusEnum.New]: undefined,
  [PatientStatusEnum.DischargeReleased]: CircleCheck,
  [PatientStatusEnum.SurgeryCancelled]: Ban,
  [PatientStatusEnum.InTriage]: Hourglass,
  [PatientStatusEnum.InSurgery]: Hourglass,
};

/** Days, hours and minutes since `start`, as "2d 3h 5m"; an empty text under one minute. */
export function shortElapsed(start: string | null | undefined, now: Date = new Date()): string {
  if (!start) return "";
  const from = new Date(start);
  if (Number.isNaN(from.getTime()) || from > now) return "";
  const span = intervalToDuration({ start: from, end: now });
  const parts: [number | undefined, string][] = [
    [span.days, "d"],
    [span.hours, "h"],
    [span.minutes, "m"],
  ];
  return parts
    .filter(([value]) => !!value)
    .map(([value, unit]) => `${value}${unit}`)
    .join(" ");
}

/** The status tag of a patient; awaiting surgery also tells how long since the surgery was created. */
export function buildCurrentStatusInfo(
  patient: Pick<Patient, "currentStatus"> | null | undefined,
  surgery?: Pick<Surgery, "createdAt"> | null,
  now: Date = new Date(),
): CurrentStatusInfo {
  const status = patient?.currentStatus;
  if (!status?.code) return { statusLabel: t("common:new"), statusColor: "green" };
  const statusIcon = status.code in ICON_BY_CODE ? ICON_BY_CODE[status.code] : Clock;
  let statusLabel = status.name ?? "";
  if (surgery && status.code === PatientStatusEnum.AwaitingSurgery) statusLabel = `${statusLabel}: ${shortElapsed(surgery.createdAt, now)}`;
  return { statusLabel, statusColor: status.color ?? "gray", statusIcon };
}
