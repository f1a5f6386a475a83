import { gql } from "graphql-tag";

export const DASHBOARD = gql`
  query Dashboard {
    dashboard {
      availableMaterialsCount
      totalMaterialsCount
      surgeryRoomMaterialsCount
      recentSurgeriesCount
      averageSurgeryTimeMinutes
    }
  }
`;

export const MINI_DASHBOARD = gql`
  query MiniDashboard($types: [MiniDashboardTypeEnum!]!) {
    miniDashboard(types: $types) {
      indicators
    }
  }
`;

export const MONTHLY_INSPECTIONS_PANORAMA = gql`
  query MonthlyInspectionsPanorama {
    monthlyInspectionsPanorama {
      year
      month
      success
      failure
    }
  }
`;
